#include "notebook/notebook.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "text/translate.h"

namespace helvarin {
namespace {

std::optional<double> value_of(const std::string& text) {
    try {
        return read_parameter(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool same_input(const std::string& before, const std::string& after) {
    if (before == after) return true;
    const auto a = value_of(before);
    const auto b = value_of(after);
    return a && b && std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

}  // namespace

std::string describe_condition(Condition condition, double value) {
    // six digits name a sweep's values apart without the long tails a logarithmic step leaves
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(quantity(condition).name) + " " + std::string(text, end) + " " +
           quantity(condition).unit;
}

std::string describe_conditions(const RunConditions& conditions) {
    return describe_condition(Condition::Light, conditions.at.light) + ", " +
           describe_condition(Condition::Temperature, conditions.at.temperature);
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

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void Notebook::add(NotebookRun run) {
    if (run.name.empty()) {
        const ParameterTexts& before = runs_.empty() ? kDefaultTexts : runs_.back().inputs;
        run.name = describe_change(before, run.inputs);
        if (run.name.empty()) {
            run.name = runs_.empty() ? text::tr("初期値") : text::tr("変更なし");
        }
    }
    if (run.colour.empty()) run.colour = next_colour();
    runs_.push_back(std::move(run));
}

std::string Notebook::next_colour() const {
    const auto uses = [this](const char* colour) {
        return std::count_if(runs_.begin(), runs_.end(),
                             [colour](const NotebookRun& r) { return r.colour == colour; });
    };
    return *std::min_element(kRunColours.begin(), kRunColours.end(),
                             [&](const char* a, const char* b) { return uses(a) < uses(b); });
}

std::vector<LineStyle> line_styles(const std::vector<NotebookRun>& runs) {
    std::vector<LineStyle> styles;
    styles.reserve(runs.size());
    std::map<std::string, int> earlier;
    for (const NotebookRun& run : runs) {
        styles.push_back(static_cast<LineStyle>(earlier[run.colour]++ % kLineStyles));
    }
    return styles;
}

void Notebook::rename(std::size_t index, std::string name) {
    if (index < runs_.size()) runs_[index].name = std::move(name);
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
    if (index + 1 < runs_.size()) std::swap(runs_[index], runs_[index + 1]);
}

std::string unused_name(const Notebook& notebook, const std::string& name) {
    const auto taken = [&](const std::string& candidate) {
        return std::any_of(notebook.runs().begin(), notebook.runs().end(),
                           [&](const NotebookRun& run) { return run.name == candidate; });
    };
    if (!taken(name)) return name;
    const std::size_t colon = std::min(name.find(": "), name.size());
    for (int number = 2;; ++number) {
        std::string candidate =
            name.substr(0, colon) + " " + std::to_string(number) + name.substr(colon);
        if (!taken(candidate)) return candidate;
    }
}

int Notebook::new_group() const {
    int group = 0;
    for (const NotebookRun& r : runs_) group = std::max(group, r.group);
    return group + 1;
}

void Notebook::set_group_shown(int group, bool shown) {
    if (group <= 0) return;
    for (NotebookRun& r : runs_) {
        if (r.group == group) r.shown = shown;
    }
}

void Notebook::remove(std::size_t index) {
    if (index >= runs_.size()) return;
    removals_.push_back({{index, std::move(runs_[index])}});
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Notebook::remove_group(int group) {
    if (group <= 0) return;
    std::vector<Removed> removed;
    std::vector<NotebookRun> kept;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        if (runs_[k].group == group) {
            removed.push_back({k, std::move(runs_[k])});
        } else {
            kept.push_back(std::move(runs_[k]));
        }
    }
    runs_ = std::move(kept);
    if (!removed.empty()) removals_.push_back(std::move(removed));
}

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

}  // namespace helvarin
