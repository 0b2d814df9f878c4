// The sweep panel of the page's analysis: the desktop sweep's runs, its figure against what was
// swept and its lesson, all from the core's notebook topic.
#include "sweep_calls.h"

#include <string>
#include <vector>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "condition_calls.h"
#include "notebook/notebook_runs.h"
#include "notebook/run_figures.h"
#include "notebook/sweep.h"
#include "notebook/sweep_words.h"
#include "study/analysis_words.h"
#include "study/view_point.h"

using helvarin::notebook::FigureAgainstInput;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::Sweep;
using helvarin::quantities::ResultBox;
using nlohmann::ordered_json;

namespace helvarin::page {
namespace {

// The keys parameter, from, to, steps and logarithmic are the ones read_sweep_request takes from a
// request's "sweep", so both must change together. The two ends go out as text because they are
// read back as strings; the name is for display and is not read back.
ordered_json sweep_boxes(const Sweep& sweep) {
    return {{"parameter", sweep.parameter},
            {"from", classic::exact_parameter_text(sweep.from)},
            {"to", classic::exact_parameter_text(sweep.to)},
            {"steps", sweep.steps},
            {"logarithmic", sweep.logarithmic},
            {"name", notebook::sweep_parameter_name(sweep.parameter)}};
}

ordered_json points(const std::vector<FigureAgainstInput::Point>& of) {
    ordered_json out = ordered_json::array();
    // Each point becomes a two-element array, x first: a point at x 2 and y 5 goes out as [2,5].
    for (const FigureAgainstInput::Point& p : of) out.push_back({p.x, p.y});
    return out;
}

// Any name other than "pv" or "log" gives the current-voltage view and no refusal, which is also
// how the default "iv" gets there.
study::CurveView view_named(const std::string& name) {
    return name == "pv"    ? study::CurveView::PowerVoltage
           : name == "log" ? study::CurveView::SemiLog
                           : study::CurveView::CurrentVoltage;
}

}  // namespace

ordered_json sweep_texts() {
    ordered_json parameters = ordered_json::array();
    for (const quantities::InputQuantity& q : quantities::kInputQuantities)
        parameters.push_back(q.name);
    // Light and temperature come after the cell's inputs, so in this list they hold the two
    // positions that follow the last input.
    parameters.push_back(notebook::swept_light_name());
    parameters.push_back(notebook::swept_temperature_name());
    ordered_json figures = ordered_json::array();
    for (const quantities::FigureQuantity& q : quantities::kFigureQuantities)
        figures.push_back(
            {{"name", q.ascii_name}, {"caption", quantities::with_unit(q.name, q.unit)}});
    // "first" has the shape typical_sweep answers with, and "plotted" is a ResultBox number, the
    // form in which sweep reads its "figure".
    return {{"title", notebook::sweep_title()},
            {"parameters", parameters},
            {"from", notebook::sweep_from_word()},
            {"to", notebook::sweep_to_word()},
            {"points", notebook::sweep_points_caption()},
            {"logarithmic", notebook::sweep_logarithmic_caption()},
            {"add", notebook::add_sweep_caption()},
            {"figure", notebook::sweep_figure_caption()},
            {"figures", figures},
            {"exact", study::exact_curve_name()},
            {"grid", notebook::sweep_grid_name()},
            {"line", notebook::fitted_line_name()},
            {"none", notebook::no_sweep_chart_title()},
            {"first", sweep_boxes(notebook::kFirstSweep)},
            {"plotted", static_cast<int>(ResultBox::FF)},
            {"maxSteps", notebook::kMostPanelSweepSteps}};
}

// The answer is null when the notebook has no typical sweep for this parameter.
ordered_json typical_sweep(const ordered_json& request) {
    const auto typical = notebook::typical_sweep(request.at("parameter").get<int>());
    return typical ? sweep_boxes(*typical) : ordered_json(nullptr);
}

// Reads and checks in order, stopping at the first problem, which is returned in the result with
// the box it belongs to. A missing key or a value of the wrong JSON type is not such a problem: it
// throws, and helvarin_page_call answers "refused".
SweepRequest read_sweep_request(const ordered_json& request) {
    SweepRequest read;
    quantities::ParameterTexts& texts = read.texts;
    for (int i = 0; i < quantities::kInputs; ++i)
        texts[i] = request.at("texts").at(i).get<std::string>();
    const ordered_json& boxes = request.at("sweep");
    Sweep& sweep = read.sweep;
    sweep.parameter = boxes.at("parameter").get<int>();
    sweep.steps = boxes.at("steps").get<int>();
    sweep.logarithmic = boxes.at("logarithmic").get<bool>();
    // Returns a copy of what has been read so far with the problem set. The JSON makes its own
    // strings from the two views, so the reason may come from an exception that ends with its
    // catch block.
    const auto refuse = [&read](std::string_view box, std::string_view reason) {
        read.problem = ordered_json{{"box", box}, {"reason", reason}};
        return read;
    };
    // The key read from the request is also the box named in a problem. "from" goes first, so when
    // neither end can be read only "from" is reported.
    for (auto [box, end] : {std::pair{"from", &sweep.from}, std::pair{"to", &sweep.to}}) {
        try {
            *end = classic::read_parameter(boxes.at(box).get<std::string>());
        } catch (const common::Exception& e) {
            return refuse(box, e.Message);
        }
    }
    // Needs both ends as numbers, so it follows the loop. Its reason concerns the sweep as a whole
    // and names no single end.
    if (const auto problem = notebook::panel_sweep_problem(sweep)) return refuse("sweep", *problem);
    // Conditions are optional: without the key, read.at stays as SweepRequest initialises it. Of a
    // conditions problem only the reason is passed on, under the box "conditions".
    if (request.contains("conditions")) {
        const PageConditions conditions = read_conditions(request);
        if (conditions.problem)
            return refuse("conditions", conditions.problem->at("reason").get<std::string>());
        read.at = conditions.at;
    }
    // Comes last because it takes the texts together with the finished sweep and the conditions.
    if (const auto problem = notebook::sweep_cells_problem(texts, sweep, read.at))
        return refuse("sweep", *problem);
    return read;
}

// Makes the runs in a notebook local to the call, then answers with their curves, the chosen
// figure against the swept input and, where there is one, the lesson.
ordered_json sweep(const ordered_json& request) {
    const SweepRequest read = read_sweep_request(request);
    if (read.problem) return {{"problem", *read.problem}};
    const quantities::ParameterTexts& texts = read.texts;
    const Sweep& sweep = read.sweep;
    const conditions::RunConditions& at = read.at;
    notebook::Notebook book;
    notebook::add_sweep(book, texts, sweep, at);
    // These are addresses, not copies, so book must stay alive and unchanged for as long as runs
    // is used.
    std::vector<const NotebookRun*> runs;
    for (const NotebookRun& run : book.runs()) runs.push_back(&run);
    const study::CurveView view = view_named(request.value("view", "iv"));
    ordered_json curves = ordered_json::array();
    for (const NotebookRun* run : runs) {
        ordered_json curve = ordered_json::array();
        // A run without a curve is still listed with its name and colour, and its curve is empty.
        // Points the view cannot place are left out, so a curve may hold fewer points than were
        // calculated.
        if (const auto exact = notebook::run_curve(*run)) {
            for (const exact::CurvePoint& p : *exact) {
                if (const auto placed = study::view_point(view, false, p.V, p.I))
                    curve.push_back({placed->x, placed->y});
            }
        }
        curves.push_back({{"name", notebook::name_text(run->name_parts)},
                          {"colour", run->colour},
                          {"curve", curve}});
    }
    ordered_json out = {{"runs", curves}};
    const auto figure = static_cast<ResultBox>(request.at("figure").get<int>());
    const auto against = notebook::figure_against_input(runs, figure);
    // With nothing to plot the answer still carries the runs and a title, but has neither
    // "against" nor "lesson".
    if (!against) {
        out["title"] = notebook::no_sweep_chart_title();
        return out;
    }
    const std::string axis = notebook::swept_axis_name(against->parameter);
    const quantities::FigureQuantity& q = quantities::quantity(figure);
    out["against"] = {{"exact", points(against->exact)},
                      {"grid", points(against->grid)},
                      {"low", against->low},
                      {"high", against->high},
                      {"xLow", against->x_low},
                      {"xHigh", against->x_high},
                      {"logarithmic", notebook::logarithmic_sweep_axis(*against, figure)},
                      {"axis", axis},
                      {"figure", quantities::with_unit(q.name, q.unit)}};
    out["title"] =
        notebook::sweep_chart_title(axis, quantities::with_unit(q.name, q.unit), runs.size());
    // "lesson" is present only when the runs yield one for this figure, so its absence is an
    // ordinary answer.
    if (const auto lesson = notebook::condition_lesson(runs, *against, figure)) {
        // Indexed by the number of the lesson's kind, so the order here must follow that enum:
        // kind 0 is sent as "VocPerKelvin", kind 2 as "IscProportional".
        constexpr const char* kKinds[] = {"VocPerKelvin", "VocPerDecade", "IscProportional"};
        out["lesson"] = {{"kind", kKinds[static_cast<int>(lesson->kind)]},
                         {"slope", lesson->slope},
                         {"expected", lesson->expected},
                         {"straying", lesson->straying},
                         {"sentence", notebook::lesson_sentence(*lesson)},
                         {"line", points(notebook::lesson_line(*lesson, *against))}};
    }
    return out;
}

}  // namespace helvarin::page
