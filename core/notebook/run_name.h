#pragma once

#include <string>
#include <vector>

namespace helvarin {

// What an automatic run name says, kept beside its text so that the name reads in the language
// of the program that shows it. A name the user typed says nothing more than its text.
struct RunNameParts {
    enum class Kind {
        Typed,      // the text is all there is
        Initial,    // the default cell: "初期値"
        Unchanged,  // the same cell as the run before: "変更なし"
        Changes,    // inputs changed from the run before: "Rs 10 → 20, T 300 → 350"
        Values,     // the values that set the run apart: "Rs = 2.08 Ω", "G = 300 W/m²"
        Phrase,     // a text of the context "run name" with its argument: "フィット: a.csv"
    };
    // An input 0–6 or a condition from 7 on, as a sweep numbers them; `before` only for a change.
    struct Part {
        int quantity = 0;
        double before = 0;
        double value = 0;
        bool operator==(const Part&) const = default;
    };

    Kind kind = Kind::Typed;
    std::vector<Part> parts;
    int digits = kFewestDigits;  // significant digits of every value
    int number = 0;              // from 2 on, tells a different cell with the same name apart
    std::string phrase;          // its source text, "フィット: %1"
    std::string argument;        // what stands for its %1

    static constexpr int kFewestDigits = 3;
    static constexpr int kMostDigits = 15;
    bool operator==(const RunNameParts&) const = default;
};

// The name in the program's language; empty for a typed name.
std::string name_text(const RunNameParts& parts);

// The fewest significant digits, from three up to fifteen, that write different values of
// `values` as different texts.
int digits_apart(const std::vector<double>& values);

// A phrase of the context "run name" as a name: "フィット: %1" with the file's name.
RunNameParts phrase_name(std::string phrase, std::string argument = {});

// The name of a run set apart by these values, each an input or a condition as a sweep numbers
// them.
RunNameParts values_name(std::vector<RunNameParts::Part> parts);

}  // namespace helvarin
