// The desktop's notebook file for the page's browser test, read and written by the native core:
// "notebook_file read FILE" prints the runs FILE holds as JSON, their inputs also as the
// notebook's table shows them, or why it cannot be read (exit 1); "notebook_file write FILE"
// writes a notebook of a few runs: translated, swept, renamed, hidden.
#include "notebook/notebook_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "conditions/conditions.h"
#include "conditions/translated_cell.h"
#include "notebook/notebook_runs.h"
#include "notebook/sweep.h"
#include "quantities/quantities.h"

using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;

namespace {

int read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const helvarin::notebook::NotebookReading reading =
        helvarin::notebook::read_notebook(text.str());
    if (!reading.notebook) {
        std::cerr << reading.error << '\n';
        return 1;
    }
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const NotebookRun& run : reading.notebook->runs()) {
        nlohmann::ordered_json shown = nlohmann::ordered_json::array();
        for (const std::string& text : run.inputs)
            shown.push_back(helvarin::notebook::shown_input(text));
        runs.push_back({{"name", run.name},
                        {"colour", run.colour},
                        {"shown", run.shown},
                        {"group", run.group},
                        {"inputs", run.inputs},
                        {"shownInputs", shown},
                        {"results", run.results},
                        {"light", run.conditions.at.light},
                        {"temperature", run.conditions.at.temperature},
                        {"material", run.conditions.material}});
    }
    std::cout << nlohmann::ordered_json{{"runs", runs}}.dump() << '\n';
    return 0;
}

int write(const char* path) {
    Notebook notebook;
    helvarin::quantities::ParameterTexts texts = helvarin::quantities::kDefaultTexts;
    notebook.add(helvarin::notebook::compute_run(texts));
    texts[2] = "20";
    helvarin::conditions::RunConditions at;
    at.at = {600, 320};
    at.material = helvarin::conditions::kMaterials[1].name;
    at.values = helvarin::conditions::kMaterials[1].values;
    notebook.add(helvarin::notebook::compute_run(helvarin::conditions::translated_cell(texts, at)));
    helvarin::notebook::add_sweep(notebook, texts, *helvarin::notebook::parse_sweep("n=1:2:3"));
    notebook.rename(0, "デスクトップの初期値");
    notebook.set_shown(1, false);
    std::ofstream(path, std::ios::binary) << helvarin::notebook::write_notebook(notebook);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "read") return read(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "write") return write(argv[2]);
    std::cerr << "usage: notebook_file read|write FILE\n";
    return 2;
}
