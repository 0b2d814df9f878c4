#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "classic/run.h"
#include "conditions/conditions.h"
#include "conditions/translated_cell.h"
#include "exact/exact_solution.h"
#include "notebook/run_name.h"

namespace helvarin::notebook {

using ResultTexts = std::array<std::string, quantities::kResultBoxes>;

// One run kept in the notebook: what was entered, what the grid showed, what the exact solution
// gives, and how the run is shown.
struct NotebookRun {
    quantities::ParameterTexts inputs;
    ResultTexts results;
    // Why a result box shows "－"; empty for a figure the grid determined.
    ResultTexts reasons;
    std::string error;  // the message of the fault that ended the run; empty if it ended normally
    exact::Figures exact;       // SI units, as the exact solution gives them
    std::string exact_outside;  // why the exact solution does not apply; its figures are absent
    std::string time;           // UTC, ISO 8601: 2026-12-15T17:10:17Z
    std::string colour;         // #rrggbb
    bool shown = true;
    std::string name;
    // What an automatic name says, so that it reads in the language of the program showing it.
    RunNameParts name_parts;
    int group = 0;  // runs of one sweep share a group above zero
    // Where the inputs above were translated to; their T is the conditions' temperature.
    conditions::RunConditions conditions;
    // The measured curve and the fit made to it, for the fitting to fill in: null for none. The
    // file keeps whatever JSON it holds as it is.
    nlohmann::json fit;
    // The module window's layout, as a module layout file holds it: null for none; kept as it is.
    nlohmann::json module;
};

// Paul Tol's "muted" qualitative scheme: nine colours that stay apart on a white chart and for
// readers with any common colour-vision deficiency, handed out in this order.
inline constexpr std::array<const char*, 9> kRunColours = {
    "#332288", "#cc6677", "#117733", "#88ccee", "#882255",
    "#44aa99", "#999933", "#aa4499", "#ddcc77"};

// How a run's curve is drawn beside its colour, so that runs sharing a colour stay apart.
enum class LineStyle { Solid, Dashed, Dotted, DashDotted };
inline constexpr int kLineStyles = 4;

// Each run's line style: the first run of a colour is solid, the next of that colour dashed,
// and so on; nine colours and four styles keep 36 runs distinct.
std::vector<LineStyle> line_styles(const std::vector<NotebookRun>& runs);

// What changed from `before` to `after`, as "Rs 10 → 20, T 300 → 350"; empty when nothing did.
// Texts that read as the same number count as unchanged.
std::string describe_change(const quantities::ParameterTexts& before,
                            const quantities::ParameterTexts& after);

// The name of a run seen away from the cell as typed: "G = 300 W/m², TC = 320 K", each value
// to at most six digits.
RunNameParts conditions_name(const conditions::RunConditions& conditions);

// An input's text as the notebook's table shows it: as typed, or, when it is longer than
// twelve characters and reads as a number, that number to six significant digits. The whole
// text stays in the run, its file and the table's tooltip.
std::string shown_input(const std::string& text);

// The current time in UTC as ISO 8601.
std::string utc_now();

// The runs in their shown order, with an undo stack of deletions. Indices are positions in
// runs(); every operation ignores an index or a group that does not exist.
class Notebook {
public:
    Notebook() = default;
    // The runs as they are, names and colours included, as a file holds them.
    explicit Notebook(std::vector<NotebookRun> runs) : runs_(std::move(runs)) {}

    const std::vector<NotebookRun>& runs() const { return runs_; }
    bool empty() const { return runs_.empty(); }

    // Appends a run. Without a name it is named by what changed from the last run ("初期値" for
    // a first run with the default texts, "変更なし" when nothing changed); without a colour it
    // takes the palette colour fewest runs use. An automatic name another cell has already is
    // numbered apart: "変更なし (2)".
    void add(NotebookRun run);
    // add for each run in turn.
    void add(std::vector<NotebookRun> runs);
    // Appends another notebook's runs as they are; their sweeps become new groups.
    void append(std::vector<NotebookRun> runs);
    // A name typed in place of another leaves the automatic name's meaning behind.
    void rename(std::size_t index, std::string name);
    void recolour(std::size_t index, std::string colour);
    void set_shown(std::size_t index, bool shown);
    void move_up(std::size_t index);
    void move_down(std::size_t index);

    // A group id no run uses yet, for the runs of a new sweep.
    int new_group() const;
    void set_group_shown(int group, bool shown);

    void remove(std::size_t index);
    void remove_group(int group);
    // Puts back the runs of the latest deletion at their places; false when there is none.
    bool undo_removal();
    bool can_undo_removal() const { return !removals_.empty(); }
    // How many deletions undo_removal can still put back.
    std::size_t removal_count() const { return removals_.size(); }

private:
    struct Removed {
        std::size_t index;
        NotebookRun run;
    };

    void name(NotebookRun& run) const;

    std::vector<NotebookRun> runs_;
    std::vector<std::vector<Removed>> removals_;  // in increasing index order within each
};

// `name`, or when a run of `notebook` has it, the name with the first free number from 2 put
// before its first ": " (or at its end): "フィット: a.csv" becomes "フィット 2: a.csv".
std::string unused_name(const Notebook& notebook, const std::string& name);
// unused_name for the run's name; a phrase's name is numbered as what it says.
void name_unused(const Notebook& notebook, NotebookRun& run);

}  // namespace helvarin::notebook
