// What the desktop's sweep panel shows of a sweep, through the native core, for the page's
// browser test to compare with: the chosen figure against what was swept, exact and the grid's,
// and the lesson with its sentence.
//   sweep_lesson LANGUAGE PARAM=FROM:TO:STEPS[:log] FIGURE LIGHT TEMPERATURE|- MATERIAL S Jph Rs
//   Rsh Jo n T
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "classic/number_text.h"
#include "notebook/notebook_runs.h"
#include "notebook/run_figures.h"
#include "notebook/sweep.h"
#include "notebook/sweep_words.h"
#include "text/language.h"

using namespace helvarin;

int main(int argc, char** argv) {
    if (argc != 7 + quantities::kInputs) {
        std::cerr << "usage: sweep_lesson LANGUAGE SWEEP FIGURE LIGHT TEMPERATURE|- MATERIAL S Jph "
                     "Rs Rsh Jo n T\n";
        return 2;
    }
    text::use_language(*text::language_named(argv[1]));
    const auto sweep = notebook::parse_sweep(argv[2]);
    const int figure = std::atoi(argv[3]);
    conditions::RunConditions at;
    at.at.light = classic::read_parameter(argv[4]);
    if (std::string(argv[5]) != "-") at.at.temperature = classic::read_parameter(argv[5]);
    const conditions::Material* material = conditions::find_material(argv[6]);
    if (!sweep || notebook::sweep_problem(*sweep) || !material) return 2;
    at.material = material->name;
    at.values = material->values;
    quantities::ParameterTexts texts;
    for (int i = 0; i < quantities::kInputs; ++i) texts[i] = argv[7 + i];

    notebook::Notebook book;
    notebook::add_sweep(book, texts, *sweep, at);
    std::vector<const notebook::NotebookRun*> runs;
    for (const notebook::NotebookRun& run : book.runs()) runs.push_back(&run);
    const auto box = static_cast<quantities::ResultBox>(figure);
    const auto against = notebook::figure_against_input(runs, box);
    nlohmann::json out;
    out["runs"] = runs.size();
    if (against) {
        for (const auto& p : against->exact) out["exact"].push_back({p.x, p.y});
        for (const auto& p : against->grid) out["grid"].push_back({p.x, p.y});
        if (const auto lesson = notebook::condition_lesson(runs, *against, box)) {
            out["lesson"] = {{"slope", lesson->slope},
                             {"expected", lesson->expected},
                             {"straying", lesson->straying},
                             {"sentence", notebook::lesson_sentence(*lesson)}};
        }
    }
    std::cout << out.dump() << '\n';
}
