#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace helvarin::notebook {

// What the notebook's commands and questions say, in the program's language, for every front end
// that shows a notebook. "&" marks a caption's access key.
std::string_view notebook_title();
std::string_view record_caption();
std::string_view record_tip();
std::string_view remove_caption();
std::string_view shown_header();
std::string_view name_header();
std::string_view new_notebook_caption();
std::string_view open_notebook_caption();
std::string_view save_notebook_caption();
// The name a notebook that has no file yet is saved under.
std::string_view new_notebook_file_name();

// Before runs would be replaced: its title, the question for `unsaved` runs no file holds (for
// none, about the changes), and its answers.
std::string_view unsaved_title();
std::string unsaved_question(std::size_t unsaved);
std::string_view save_caption();
std::string_view discard_caption();

std::string_view cannot_open_title();
// Said after why a file cannot be opened or a notebook kept.
std::string_view open_notebook_stays();

// Runs left by another copy of the program: the offer's title and its answer that takes them.
std::string_view left_runs_title();
std::string_view add_left_runs_caption();

// The page keeps its runs in the browser: the offer of runs that a closed tab or a notebook put
// aside left there, its answer that asks again at the next opening, and what "don't save" keeps.
std::string left_runs_question(std::size_t runs);
std::string_view later_caption();
std::string_view discard_keeps_runs();

}  // namespace helvarin::notebook
