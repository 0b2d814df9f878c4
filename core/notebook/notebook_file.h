#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notebook/notebook.h"

namespace helvarin {

// A notebook file (.helvarin) is one JSON object: {"format": "helvarin-notebook", "version": 2,
// "runs": [...]}. Since version 2 each run holds its conditions; a run of version 1 is read as
// the cell as typed, at the reference light, its own T and silicon. Every double is written in its shortest form that reads back to the same
// double; one that is no number of JSON (an infinity, NaN) is written as the string "Infinity",
// "-Infinity" or "NaN".
inline constexpr std::string_view kNotebookFormat = "helvarin-notebook";
inline constexpr int kNotebookVersion = 2;

std::string write_notebook(const Notebook& notebook);

// Either the notebook a file holds or, for a damaged, truncated or foreign file or one of a
// newer format version, why it cannot be read, in a sentence to show as it is.
struct NotebookReading {
    std::optional<Notebook> notebook;
    std::string error;
};

NotebookReading read_notebook(std::string_view text);

}  // namespace helvarin
