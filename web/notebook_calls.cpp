#include "notebook_calls.h"

#include <map>
#include <vector>

#include "condition_calls.h"
#include "sweep_calls.h"
#include "conditions/conditions.h"
#include "conditions/translated_cell.h"
#include "notebook/notebook.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"
#include "notebook/notebook_words.h"
#include "notebook/run_figures.h"
#include "notebook/sweep.h"
#include "quantities/quantities.h"
#include "study/view_point.h"
#include "text/language.h"

using helvarin::conditions::RunConditions;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using nlohmann::ordered_json;

namespace helvarin_page {
namespace {

namespace notebook = helvarin::notebook;
namespace quantities = helvarin::quantities;

struct PageNotebook {
    Notebook notebook;
    // The file text of the notebook as it was last opened or saved; empty for none.
    std::string saved;
    // Exact curves by the runs' texts, so that showing, naming or removing runs computes none.
    std::map<quantities::ParameterTexts, std::vector<helvarin::exact::CurvePoint>> curves;
};

PageNotebook& page() {
    static PageNotebook notebook;
    return notebook;
}

quantities::ParameterTexts texts_of(const ordered_json& request) {
    quantities::ParameterTexts texts;
    for (int i = 0; i < quantities::kInputs; ++i)
        texts[i] = request.at("texts").at(i).get<std::string>();
    return texts;
}

// Light, cell temperature and material as the light panel gives them; the cell as typed without.
// The conditions the analysis's light panel shows, read as it reads its boxes; none for a box it
// refuses.
std::optional<RunConditions> conditions_of(const ordered_json& request) {
    if (!request.contains("conditions")) return RunConditions{};
    const helvarin::page::PageConditions read = helvarin::page::read_conditions(request);
    if (read.problem) return std::nullopt;
    return read.at;
}

constexpr const char* kStyles[] = {"solid", "dashed", "dotted", "dashDotted"};

// The runs as the table shows them, the notebook's file text, and what no file holds.
ordered_json state() {
    const PageNotebook& p = page();
    const std::vector<NotebookRun>& runs = p.notebook.runs();
    const auto styles = notebook::line_styles(runs);
    ordered_json rows = ordered_json::array();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const NotebookRun& run = runs[k];
        ordered_json inputs = ordered_json::array();
        for (const std::string& text : run.inputs) inputs.push_back(notebook::shown_input(text));
        rows.push_back({{"name", run.name},
                        {"colour", run.colour},
                        {"style", kStyles[static_cast<int>(styles[k])]},
                        {"shown", run.shown},
                        {"group", run.group},
                        {"inputs", inputs},
                        {"results", run.results},
                        {"error", run.error}});
    }
    std::string file = notebook::write_notebook(p.notebook);
    const bool unsaved = !p.notebook.empty() && file != p.saved;
    const std::size_t unsaved_runs = !unsaved          ? 0
                                     : p.saved.empty() ? runs.size()
                                                       : notebook::runs_not_in(p.notebook, p.saved);
    return {{"runs", rows},
            {"file", std::move(file)},
            {"saved", p.saved},
            {"unsaved", unsaved},
            {"unsavedRuns", unsaved_runs}};
}

ordered_json words() {
    const auto s = [](std::string_view text) { return std::string(text); };
    ordered_json inputs = ordered_json::array();
    for (const quantities::InputQuantity& q : quantities::kInputQuantities)
        inputs.push_back(quantities::with_unit(q.name, q.unit));
    ordered_json figures = ordered_json::array();
    for (const quantities::FigureQuantity& q : quantities::kFigureQuantities)
        figures.push_back(quantities::with_unit(q.name, q.unit));
    return {{"title", s(notebook::notebook_title())},
            {"record", s(notebook::record_caption())},
            {"recordTip", s(notebook::record_tip())},
            {"remove", s(notebook::remove_caption())},
            {"shown", s(notebook::shown_header())},
            {"name", s(notebook::name_header())},
            {"inputs", inputs},
            {"figures", figures},
            {"newNotebook", s(notebook::new_notebook_caption())},
            {"open", s(notebook::open_notebook_caption())},
            {"save", s(notebook::save_notebook_caption())},
            {"fileName", s(notebook::new_notebook_file_name())},
            {"unsavedTitle", s(notebook::unsaved_title())},
            {"saveAnswer", s(notebook::save_caption())},
            {"discardAnswer", s(notebook::discard_caption())},
            {"discardKeeps", s(notebook::discard_keeps_runs())},
            {"cancel", s(helvarin::text::cancel_caption())},
            {"cannotOpen", s(notebook::cannot_open_title())},
            {"openStays", s(notebook::open_notebook_stays())},
            {"leftTitle", s(notebook::left_runs_title())},
            {"addLeft", s(notebook::add_left_runs_caption())},
            {"later", s(notebook::later_caption())}};
}

// The question before runs that no file holds would be replaced.
ordered_json unsaved_question() {
    const ordered_json now = state();
    return {{"question", notebook::unsaved_question(now.at("unsavedRuns").get<std::size_t>())}};
}

// A run of the cell at its conditions, as the desktop's Record button makes it, or a sweep of
// it as one group of runs.
ordered_json record(const ordered_json& request) {
    const quantities::ParameterTexts texts = texts_of(request);
    const std::optional<RunConditions> at = conditions_of(request);
    if (!at) return {{"problem", helvarin::page::read_conditions(request).problem->value("reason", "")}};
    if (request.contains("sweep")) {
        const helvarin::page::SweepRequest read = helvarin::page::read_sweep_request(request);
        if (read.problem) return {{"problem", read.problem->at("reason")}};
        notebook::add_sweep(page().notebook, read.texts, read.sweep, read.at);
        return state();
    }
    const helvarin::conditions::TranslatedCell cell =
        helvarin::conditions::translated_cell(texts, *at);
    if (cell.problem) return {{"problem", *cell.problem}};
    NotebookRun run = notebook::compute_run(cell);
    // a run away from the typed cell is named by where it is seen
    if (cell.texts != texts) run.name_parts = notebook::conditions_name(cell.conditions);
    page().notebook.add(std::move(run));
    return state();
}

// The shown runs' exact curves in the view's units, each in its colour and line style.
ordered_json overlays(const ordered_json& request) {
    const std::string view = request.value("view", "iv");
    const auto shown = view == "pv"    ? helvarin::study::CurveView::PowerVoltage
                       : view == "log" ? helvarin::study::CurveView::SemiLog
                                       : helvarin::study::CurveView::CurrentVoltage;
    PageNotebook& p = page();
    const std::vector<NotebookRun>& runs = p.notebook.runs();
    const auto styles = notebook::line_styles(runs);
    ordered_json out = ordered_json::array();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const NotebookRun& run = runs[k];
        if (!run.shown) continue;
        auto cached = p.curves.find(run.inputs);
        if (cached == p.curves.end())
            cached = p.curves
                         .emplace(run.inputs, notebook::run_curve(run).value_or(
                                                  std::vector<helvarin::exact::CurvePoint>{}))
                         .first;
        ordered_json points = ordered_json::array();
        for (const auto& point : cached->second) {
            if (const auto at = helvarin::study::view_point(shown, false, point.V, point.I))
                points.push_back({at->x, at->y});
        }
        if (points.empty()) continue;
        out.push_back({{"index", k},
                       {"colour", run.colour},
                       {"style", kStyles[static_cast<int>(styles[k])]},
                       {"points", points}});
    }
    return {{"overlays", out}};
}

std::size_t index_of(const ordered_json& request) { return request.at("index").get<std::size_t>(); }

// The automatic names said again in the page's language, as reading the file says them; a file
// that held the runs still does.
void relabel(PageNotebook& p) {
    const std::string file = notebook::write_notebook(p.notebook);
    const bool saved = file == p.saved;
    p.notebook = std::move(*notebook::read_notebook(file).notebook);
    if (saved) p.saved = notebook::write_notebook(p.notebook);
}

// A notebook file's text opened, added to the runs, or restored with the text of the file it
// was last opened from or saved to; or why it cannot be read.
std::optional<std::string> take_file(PageNotebook& p, const std::string& call,
                                     const ordered_json& request) {
    notebook::NotebookReading read = notebook::read_notebook(request.at("text").get<std::string>());
    if (!read.notebook) return read.error;
    if (call == "notebookAdd") {
        p.notebook.append(read.notebook->runs());
        return std::nullopt;
    }
    p.notebook = std::move(*read.notebook);
    // the names read are in the page's language; a file that held the runs still does
    const std::string saved = request.value("saved", std::string());
    const bool held = call == "notebookOpen" || (!saved.empty() && saved == request.at("text"));
    p.saved = held ? notebook::write_notebook(p.notebook) : saved;
    return std::nullopt;
}

// The calls that change the notebook; false for any other.
bool change(PageNotebook& p, const std::string& call, const ordered_json& request) {
    if (call == "notebookRename") {
        p.notebook.rename(index_of(request), request.at("name").get<std::string>());
    } else if (call == "notebookShow") {
        p.notebook.set_shown(index_of(request), request.at("shown").get<bool>());
    } else if (call == "notebookRemove") {
        p.notebook.remove(index_of(request));
    } else if (call == "notebookNew") {
        p = PageNotebook{};
    } else if (call == "notebookSaved") {
        p.saved = notebook::write_notebook(p.notebook);
    } else if (call == "notebookRelabel") {
        relabel(p);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<ordered_json> notebook_answer(const std::string& call, const ordered_json& request) {
    PageNotebook& p = page();
    if (call == "notebookWords") return words();
    if (call == "notebookState") return state();
    if (call == "notebookRecord") return record(request);
    if (call == "notebookOverlays") return overlays(request);
    if (call == "notebookQuestion") return unsaved_question();
    if (call == "notebookLeftQuestion") {
        const auto runs = request.at("runs").get<std::size_t>();
        return ordered_json{{"question", notebook::left_runs_question(runs)}};
    }
    if (call == "notebookRead") {
        const auto read = notebook::read_notebook(request.at("text").get<std::string>());
        if (!read.notebook) return ordered_json{{"unreadable", read.error}};
        return ordered_json{{"runs", read.notebook->runs().size()}};
    }
    if (call == "notebookOpen" || call == "notebookAdd" || call == "notebookRestore") {
        if (auto error = take_file(p, call, request)) return ordered_json{{"unreadable", *error}};
        return state();
    }
    if (!change(p, call, request)) return std::nullopt;
    return state();
}

}  // namespace helvarin_page
