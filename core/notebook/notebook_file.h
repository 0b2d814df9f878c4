#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "notebook/notebook.h"

namespace helvarin::notebook {

// A notebook file (.helvarin) is one JSON object: {"format": "helvarin-notebook", "version": 2,
// "runs": [...]}. Since version 2 each run holds its conditions; a run of version 1 is read as
// the cell as typed, at the reference light, its own T and silicon. Every double is written in its shortest form that reads back to the same
// double; one that is no number of JSON (an infinity, NaN) is written as the string "Infinity",
// "-Infinity" or "NaN".
inline constexpr std::string_view kNotebookFormat = "helvarin-notebook";
inline constexpr int kNotebookVersion = 2;

std::string write_notebook(const Notebook& notebook);

// How many runs of `notebook` the file `saved` does not hold as they are: runs added or changed
// since the file was written; the file's text as write_notebook gives it. All of them when the
// file cannot be read.
std::size_t runs_not_in(const Notebook& notebook, std::string_view saved);

// Either the notebook a file holds or, for a damaged, truncated or foreign file or one of a
// newer format version, why it cannot be read, in a sentence to show as it is.
struct NotebookReading {
    std::optional<Notebook> notebook;
    std::string error;
};

// The largest notebook the program opens. Far more than a lesson makes (a run takes about 1 kB,
// a module's layout more), and small enough that reading it stays within a second or two and a
// few hundred megabytes. A larger file is refused before it is read, and a file with more runs
// as soon as its reader counts one too many, so that refusing it takes little time and memory.
inline constexpr std::uintmax_t kNotebookMostBytes = 50'000'000;
inline constexpr std::size_t kNotebookMostRuns = 20'000;

struct NotebookLimits {
    std::uintmax_t bytes = kNotebookMostBytes;
    std::size_t runs = kNotebookMostRuns;
};

// Why a file of `bytes` bytes is not read, naming the limits; nothing within them.
std::optional<std::string> notebook_size_refusal(std::uintmax_t bytes,
                                                 const NotebookLimits& limits = {});

// Told now and then how many of the text's bytes have been read; answers false to stop reading,
// which then refuses the file.
using NotebookProgress = std::function<bool(std::size_t read, std::size_t total)>;

NotebookReading read_notebook(std::string_view text, const NotebookLimits& limits = {},
                              const NotebookProgress& progress = {});

}  // namespace helvarin::notebook
