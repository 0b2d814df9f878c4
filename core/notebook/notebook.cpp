/*
 * Keeps an ordered list of runs, names and colours them as they are added, and lets removals be
 * undone. An unnamed run is named by how its inputs differ from the run before it, and the name is
 * numbered when a different cell already holds it. Runs are addressed by position, which moves and
 * removals change, while runs that belong together share a positive group number. Removed runs
 * wait in removals_, a stack from which undo_removal takes the latest step.
 */
#include "notebook/notebook.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <unordered_map>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/std_compat.h"
#include "text/translate.h"

using helvarin::classic::decimal_separator;
using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::conditions::RunConditions;
using helvarin::quantities::Condition;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;

namespace helvarin::notebook {
namespace {

std::optional<double> value_of(const std::string& text) {
    try {
        return read_parameter(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Equal texts match even when unreadable; otherwise both must read as numbers with identical bits,
// so 0.5 matches 0.50. Comparing bits instead of using == keeps 0 and -0 apart and lets a NaN
// match the same NaN.
bool same_input(const std::string& before, const std::string& after) {
    if (before == after) return true;
    const auto a = value_of(before);
    const auto b = value_of(after);
    return a && b && std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

// Decides in add whether two runs may share a name. The conditions count as well as the inputs:
// the same inputs under another light are a different cell.
bool same_cell(const NotebookRun& a, const NotebookRun& b) {
    for (std::size_t k = 0; k < a.inputs.size(); ++k) {
        if (!same_input(a.inputs[k], b.inputs[k])) return false;
    }
    return a.conditions.at.light == b.conditions.at.light &&
           a.conditions.at.temperature == b.conditions.at.temperature &&
           a.conditions.material == b.conditions.material;
}

// What changed from `before` to `after` as name parts; a typed name when a changed text cannot
// be read as a number.
RunNameParts change_name(const ParameterTexts& before, const ParameterTexts& after, bool first) {
    RunNameParts name;
    name.kind = RunNameParts::Kind::Changes;
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (same_input(before[k], after[k])) continue;
        const auto a = value_of(before[k]);
        const auto b = value_of(after[k]);
        // The empty parts are of kind Typed, which tells Notebook::name to fall back on
        // describe_change.
        if (!a || !b) return {};
        name.parts.push_back({static_cast<int>(k), *a, *b});
        // One digit count serves the whole name, so the change that needs the most digits sets it.
        name.digits = std::max(name.digits, digits_apart({*a, *b}));
    }
    if (name.parts.empty()) {
        name.kind = first ? RunNameParts::Kind::Initial : RunNameParts::Kind::Unchanged;
    }
    return name;
}

}  // namespace

RunNameParts conditions_name(const RunConditions& conditions) {
    const double light = conditions.at.light;
    const double temperature = conditions.at.temperature;
    // Numbers from kInputs upwards stand for conditions in the name parts, so that they do not
    // collide with the indices of the inputs.
    RunNameParts name = values_name({{kInputs + static_cast<int>(Condition::Light), 0, light},
                                     {kInputs + static_cast<int>(Condition::Temperature), 0,
                                      temperature}});
    // the fewest digits that write each value as six digits would
    for (const double value : {light, temperature}) {
        // to_chars writes no terminator; the byte held back leaves room for the one strtod needs.
        char six[32];
        *std::to_chars(six, six + sizeof six - 1, value, std::chars_format::general, 6).ptr = '\0';
        const double shown = std::strtod(six, nullptr);
        int digits = RunNameParts::kFewestDigits;
        // Tries ever more digits until the short text reads as the same number as the six-digit
        // one. 298.15 needs five: four digits cannot hold its last 5. If no shorter text fits, the
        // loop ends at six.
        for (char text[32]; digits < 6; ++digits) {
            *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, digits)
                 .ptr = '\0';
            if (std::strtod(text, nullptr) == shown) break;
        }
        name.digits = std::max(name.digits, digits);
    }
    return name;
}

std::string describe_change(const ParameterTexts& before, const ParameterTexts& after) {
    std::string change;
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (same_input(before[k], after[k])) continue;
        if (!change.empty()) change += ", ";
        change += std::string(kInputQuantities[k].name) + " " + before[k] + " → " + after[k];
    }
    return change;
}

// A text of up to 12 bytes is shown as typed, and so is a longer one that is not a number. Other
// long texts are rounded to six significant digits: 0.0123456789012 becomes 0.0123457.
std::string shown_input(const std::string& text) {
    constexpr std::size_t kLongest = 12;
    if (text.size() <= kLongest) return text;
    const auto value = value_of(text);
    if (!value) return text;
    char shown[32];
    const auto end =
        std::to_chars(shown, shown + sizeof shown, *value, std::chars_format::general, 6).ptr;
    std::string number(shown, end);
    // to_chars writes a point whatever the locale, so the reader's separator is put in afterwards.
    if (const auto point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, decimal_separator());
    }
    return number;
}

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void Notebook::add(NotebookRun run) {
    std::vector<NotebookRun> one;
    one.push_back(std::move(run));
    add(std::move(one));
}

// The names already given are looked up once, so that a long sweep costs no more than its runs.
void Notebook::add(std::vector<NotebookRun> runs) {
    std::unordered_multimap<std::string, std::size_t> named;
    for (std::size_t k = 0; k < runs_.size(); ++k) named.emplace(runs_[k].name, k);
    std::array<std::size_t, kRunColours.size()> uses{};
    const auto count_colour = [&uses](const std::string& colour) {
        for (std::size_t c = 0; c < kRunColours.size(); ++c) {
            if (colour == kRunColours[c]) ++uses[c];
        }
    };
    for (const NotebookRun& r : runs_) count_colour(r.colour);
    for (NotebookRun& run : runs) {
        // Has to come before this run is pushed and after the previous one was: name compares with
        // runs_.back(), so each run of a batch is described against its predecessor in the batch.
        name(run);
        if (run.name_parts.kind != RunNameParts::Kind::Typed &&
            run.name_parts.kind != RunNameParts::Kind::Phrase) {
            // the same cell may share its name; a different one takes the next free number
            RunNameParts numbered = run.name_parts;
            // The numbers tried are 0, 2, 3 and so on, skipping 1. The search stops at a name
            // nobody holds or one that a run of the same cell holds.
            for (int number = 0;; number = std::max(2, number + 1)) {
                numbered.number = number;
                const auto [first, last] = named.equal_range(name_text(numbered));
                bool same = false;
                bool other = false;
                for (auto it = first; it != last; ++it) {
                    (same_cell(runs_[it->second], run) ? same : other) = true;
                }
                if (same || !other) break;
            }
            run.name_parts = numbered;
            run.name = name_text(numbered);
        }
        // the palette colour fewest runs use, the first of them on a tie
        if (run.colour.empty()) {
            run.colour = kRunColours[static_cast<std::size_t>(
                std::min_element(uses.begin(), uses.end()) - uses.begin())];
        }
        // Counted at once, so that the next run of the batch sees this colour as used. A colour
        // outside the palette changes no count.
        count_colour(run.colour);
        // The size before the push is the index this run is about to get, and the name must be
        // copied before the run is moved away.
        named.emplace(run.name, runs_.size());
        runs_.push_back(std::move(run));
    }
}

// Kind Typed with an empty name means not yet named; Typed with a name was chosen and stays. For
// the other kinds only the parts are set here, and add writes the text from them.
void Notebook::name(NotebookRun& run) const {
    if (!run.name.empty() && run.name_parts.kind == RunNameParts::Kind::Typed) return;
    if (run.name_parts.kind == RunNameParts::Kind::Typed) {
        const bool first = runs_.empty();
        const ParameterTexts& before = first ? kDefaultTexts : runs_.back().inputs;
        run.name_parts = change_name(before, run.inputs, first);
        if (run.name_parts.kind == RunNameParts::Kind::Typed) {
            run.name = describe_change(before, run.inputs);
        }
    }
}

// The runs of one colour take the styles in turn, in list order, starting again after kLineStyles
// of them. Hidden runs count too, so hiding a run does not change the style of another.
std::vector<LineStyle> line_styles(const std::vector<NotebookRun>& runs) {
    std::vector<LineStyle> styles;
    styles.reserve(runs.size());
    std::map<std::string, int> earlier;
    for (const NotebookRun& run : runs) {
        styles.push_back(static_cast<LineStyle>(earlier[run.colour]++ % kLineStyles));
    }
    return styles;
}

void Notebook::append(std::vector<NotebookRun> runs) {
    // Shifts the incoming groups past the present ones: if the highest group here is 3, this is 4,
    // and incoming groups 1 and 2 become 4 and 5. Group 0, no group, stays 0.
    const int first_free_group = new_group();
    for (NotebookRun& run : runs) {
        if (run.group > 0) run.group += first_free_group - 1;
    }
    add(std::move(runs));
}

void Notebook::rename(std::size_t index, std::string name) {
    // An unchanged name returns early, so that an automatic name keeps its parts; a real renaming
    // clears them, which marks the name as typed.
    if (index >= runs_.size() || runs_[index].name == name) return;
    runs_[index].name = std::move(name);
    runs_[index].name_parts = {};
}

void Notebook::recolour(std::size_t index, std::string colour) {
    if (index < runs_.size()) runs_[index].colour = std::move(colour);
}

void Notebook::set_shown(std::size_t index, bool shown) {
    if (index < runs_.size()) runs_[index].shown = shown;
}

void Notebook::move_up(std::size_t index) {
    if (index > 0 && index < runs_.size()) std::swap(runs_[index - 1], runs_[index]);
}

void Notebook::move_down(std::size_t index) {
    // Written as index + 1 because size() - 1 would wrap round to a huge number in an empty
    // notebook.
    if (index + 1 < runs_.size()) std::swap(runs_[index], runs_[index + 1]);
}

std::string unused_name(const Notebook& notebook, const std::string& name) {
    const auto taken = [&](const std::string& candidate) {
        return std::any_of(notebook.runs().begin(), notebook.runs().end(),
                           [&](const NotebookRun& run) { return run.name == candidate; });
    };
    if (!taken(name)) return name;
    // The number goes before the first ": ", so "Fit: a.csv" becomes "Fit 2: a.csv". Without a
    // colon it goes at the end, since find's npos is cut down to the size.
    const std::size_t colon = std::min(name.find(": "), name.size());
    for (int number = 2;; ++number) {
        std::string candidate =
            name.substr(0, colon) + " " + std::to_string(number) + name.substr(colon);
        if (!taken(candidate)) return candidate;
    }
}

// Unlike add, this gives a new name even when the holder of the old one is the same cell. A phrase
// is numbered in its parts and its text written again from them; for other kinds only the text
// changes.
void name_unused(const Notebook& notebook, NotebookRun& run) {
    if (run.name_parts.kind != RunNameParts::Kind::Phrase) {
        run.name = unused_name(notebook, run.name);
        return;
    }
    const auto taken = [&](const std::string& candidate) {
        return std::any_of(notebook.runs().begin(), notebook.runs().end(),
                           [&](const NotebookRun& r) { return r.name == candidate; });
    };
    for (int number = 0;; number = std::max(2, number + 1)) {
        run.name_parts.number = number;
        run.name = name_text(run.name_parts);
        if (!taken(run.name)) return;
    }
}

int Notebook::new_group() const {
    int group = 0;
    for (const NotebookRun& r : runs_) group = std::max(group, r.group);
    return group + 1;
}

void Notebook::set_group_shown(int group, bool shown) {
    // Runs outside a group hold 0, which must not act as a group of its own.
    if (group <= 0) return;
    for (NotebookRun& r : runs_) {
        if (r.group == group) r.shown = shown;
    }
}

void Notebook::remove(std::size_t index) {
    if (index >= runs_.size()) return;
    // The run is moved out before the erase, and its index is the one it had in the list before
    // the removal.
    removals_.push_back({{index, std::move(runs_[index])}});
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Notebook::remove_group(int group) {
    if (group <= 0) return;
    std::vector<Removed> removed;
    std::vector<NotebookRun> kept;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        if (runs_[k].group == group) {
            // k is the position in the full list, in increasing order, as undo_removal needs.
            // Taking B and D from A B C D records 1 and 3; putting B back at 1 and then D at 3
            // restores the list.
            removed.push_back({k, std::move(runs_[k])});
        } else {
            kept.push_back(std::move(runs_[k]));
        }
    }
    runs_ = std::move(kept);
    // A group without runs leaves no step behind, so an undo is not spent on nothing.
    if (!removed.empty()) removals_.push_back(std::move(removed));
}

// Takes back one step per call, the latest first, because the indices of a step refer to the list
// as it stood just before that step.
bool Notebook::undo_removal() {
    if (removals_.empty()) return false;
    // In increasing order each run goes back where it stood. Runs added since then come after
    // it; runs moved since then may shift it by their moves.
    for (Removed& r : removals_.back()) {
        const std::size_t at = std::min(r.index, runs_.size());  // never past the end
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(at), std::move(r.run));
    }
    removals_.pop_back();
    return true;
}

}  // namespace helvarin::notebook
