// The page's one way into the core: a request as JSON text in, the answer as JSON text out.
// The classic window's runs are the same records helvarin-scan prints, made on one calculation
// state that lives as long as the page, as the desktop window's does.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis_link.h"
#include "classic/chart_frame.h"
#include "classic/lesson_link.h"
#include "classic/number_text.h"
#include "classic/run.h"
#include "classic/run_messages.h"
#include "classic/window_layout.h"
#include "fit_calls.h"
#include "module_calls.h"
#include "notebook_calls.h"
#include "common/exceptions.h"
#include "condition_calls.h"
#include "conditions/condition_words.h"
#include "module/module_words.h"
#include "notebook/lesson_setting.h"
#include "notebook/sweep_words.h"
#include "quantities/quantities.h"
#include "quantities/slider_scale.h"
#include "run_json.h"
#include "run_record.h"
#include "study/analysis_words.h"
#include "study/cell_analysis.h"
#include "study/figure_comparison.h"
#include "study/view_point.h"
#include "sweep_calls.h"
#include "text/language.h"
#include "text/translate.h"

namespace {

using nlohmann::ordered_json;

helvarin::classic::CalculationState& page_state() {
    static helvarin::classic::CalculationState state;
    return state;
}

ordered_json chart_frame() {
    const helvarin::classic::ChartFrame frame =
        helvarin::classic::lay_out_chart(page_state(), helvarin::quantities::kChartSize, helvarin::quantities::kChartSize);
    ordered_json labels = ordered_json::array();
    for (const helvarin::classic::ChartLabel& label : frame.labels) {
        labels.push_back({{"text", std::string(label.text)}, {"x", label.x}, {"y", label.y}});
    }
    return {{"width", frame.width},  {"height", frame.height},    {"gridX", frame.grid_x},
            {"gridY", frame.grid_y}, {"originX", frame.origin_x}, {"originY", frame.origin_y},
            {"labels", labels}};
}

// The record helvarin-scan prints, and which boxes the run wrote: a run that stops while it
// reads its texts leaves every box as it was.
class PageRun final : public helvarin::classic::RunObserver {
public:
    explicit PageRun(helvarin_scan::RunRecord& record) : record_(record) {}
    void plot_point(double V, double I, int x, int y) override { record_.plot_point(V, I, x, y); }
    void show_text(helvarin::quantities::ResultBox box, const std::string& text) override {
        record_.show_text(box, text);
        written[static_cast<int>(box)] = true;
    }
    void report_exp_overflow() override { record_.report_exp_overflow(); }

    bool written[helvarin::quantities::kResultBoxes] = {};

private:
    helvarin_scan::RunRecord& record_;
};

constexpr const char* kKinds[] = {"PaintBox", "Label", "Image", "Panel",
                                  "GroupBox", "Edit",  "Button"};
constexpr const char* kFaces[] = {"PGothic", "Gothic", "PMincho"};
constexpr const char* kColours[] = {"WindowText", "Black", "Navy", "Red"};

ordered_json translated(std::string_view context, const char* source) {
    if (source == nullptr) return nullptr;
    return std::string(helvarin::text::translate(context, source));
}

// The classic window as the desktop builds it, its captions in the page's language, and the
// texts of its messages and of the choice of language.
ordered_json classic_window() {
    ordered_json controls = ordered_json::array();
    for (const helvarin::classic::LayoutEntry& entry : helvarin::classic::classic_window_layout()) {
        const helvarin::classic::ControlFont& font = entry.font;
        controls.push_back({{"name", entry.name},
                            {"kind", kKinds[static_cast<int>(entry.kind)]},
                            {"parent", entry.parent ? ordered_json(entry.parent) : nullptr},
                            {"left", entry.left},
                            {"top", entry.top},
                            {"width", entry.width},
                            {"height", entry.height},
                            {"caption", translated(helvarin::classic::kLayoutContext, entry.caption)},
                            {"font",
                             {{"face", kFaces[static_cast<int>(font.face)]},
                              {"height", font.height},
                              {"colour", kColours[static_cast<int>(font.color)]}}},
                            {"tabOrder", entry.tabOrder}});
    }
    ordered_json menu = ordered_json::object();
    for (const helvarin::classic::MenuEntry& entry : helvarin::classic::classic_window_menu())
        menu[entry.name] = translated(helvarin::classic::kClassicMenuContext, entry.caption);
    // the page's classic window opens the module view itself, as the desktop's analysis does
    menu["ModuleWindow1"] = std::string(helvarin::module::open_module_command());
    ordered_json languages = ordered_json::array();
    for (helvarin::text::Language language :
         {helvarin::text::Language::Japanese, helvarin::text::Language::English}) {
        languages.push_back({{"name", helvarin::text::language_name(language)},
                             {"ownName", helvarin::text::own_name(language)}});
    }
    return {{"language", helvarin::text::language_name(helvarin::text::language())},
            {"title", helvarin::classic::kProgramTitle},
            {"width", helvarin::classic::kClassicClientWidth},
            {"height", helvarin::classic::kClassicClientHeight},
            {"controls", controls},
            {"menu", menu},
            {"languageCaption", helvarin::text::language_choice_caption()},
            {"languages", languages},
            {"reportCaption", helvarin::classic::kExecutableName},
            {"expOverflowReport", helvarin::classic::exp_overflow_report()},
            {"showAnswers", helvarin::classic::show_answers_caption()}};
}

// The language of every text the core makes from now on: the window's, the runs' and the
// faults'. An unknown name leaves it as it is.
ordered_json use_language(const ordered_json& request) {
    const auto language = helvarin::text::language_named(request.at("language").get<std::string>());
    if (!language) return {{"refused", "no language " + request.at("language").get<std::string>()}};
    helvarin::text::use_language(*language);
    return classic_window();
}

// The separator numbers are read and written with from now on: one character, not a digit.
ordered_json use_decimal_separator(const ordered_json& request) {
    const std::string separator = request.at("separator").get<std::string>();
    const bool one_character = !separator.empty() && separator.size() <= 4 &&
                               std::all_of(separator.begin() + 1, separator.end(), [](char c) {
                                   return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
                               });
    if (!one_character || std::isdigit(static_cast<unsigned char>(separator[0])))
        return {{"refused", "no decimal separator " + separator}};
    helvarin::classic::use_decimal_separator(separator);
    return {{"separator", helvarin::classic::decimal_separator()}};
}

ordered_json default_texts() {
    ordered_json texts = ordered_json::array();
    for (const std::string& text : helvarin::quantities::kDefaultTexts) texts.push_back(text);
    return texts;
}

// One press of "Go!" on the page's state. What the desktop shows after it comes with the
// record: the fault's message as its box shows it, and the message of the undetermined figures
// (empty when there are none).
ordered_json go(const ordered_json& request) {
    helvarin::quantities::ParameterTexts texts;
    for (int i = 0; i < helvarin::quantities::kInputs; ++i)
        texts[i] = request.at("texts").at(i).get<std::string>();
    helvarin_scan::RunRecord record(true, helvarin::quantities::kReferenceLight);
    record.state = page_state();
    PageRun run(record);
    try {
        record.result = helvarin::classic::run_calculation(record.state, texts, run);
    } catch (const helvarin::common::Exception& e) {
        record.error =
            helvarin_scan::RunError{e.ClassName(), e.Message, helvarin::common::displayed_message(e)};
    }
    page_state() = record.state;
    ordered_json out = helvarin_scan::run_json(record, {.points = true, .exact = false});
    if (record.error) out["error"]["displayed"] = record.error->displayed;
    if (!record.error)
        out["undeterminedMessage"] = helvarin::classic::undetermined_figures_message(record.result);
    ordered_json written = ordered_json::array();
    for (int i = 0; i < helvarin::quantities::kResultBoxes; ++i) {
        if (run.written[i]) written.push_back(helvarin_scan::box_name(i));
    }
    out["written"] = written;
    return out;
}

// A number as printf's %g writes it with `digits` significant digits, as the desktop's analysis
// shows its figures.
std::string significant(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// The analysis view's fixed parts in the page's language: its title, its inputs' names and
// units, the steps of their sliders, the figures table's headers and the chart's texts, the
// desktop analysis window's own.
ordered_json analysis_inputs() {
    ordered_json inputs = ordered_json::array();
    for (const helvarin::quantities::InputQuantity& q : helvarin::quantities::kInputQuantities)
        inputs.push_back({{"name", q.name}, {"unit", q.unit}});
    ordered_json headers = ordered_json::array();
    for (std::string_view header : helvarin::study::figure_headers())
        headers.push_back(std::string(header));
    namespace study = helvarin::study;
    return {{"title", study::analysis_title()},
            {"classicTitle", helvarin::classic::kProgramTitle},
            {"inputs", inputs},
            {"sliderSteps", helvarin::quantities::kSliderSteps},
            {"headers", headers},
            {"voltageAxis", helvarin::conditions::voltage_axis_title()},
            {"currentAxis", study::current_axis_title()},
            {"powerAxis", study::power_axis_title()},
            {"magnitudeAxis", "|I| [mA]"},
            {"exactCurve", study::exact_curve_name()},
            {"gridPoints", study::grid_points_name()},
            {"litCurve", study::lit_curve_name()},
            {"darkCurve", study::dark_curve_name()},
            {"diodeLine", study::diode_line_name()},
            {"sweep", helvarin::notebook::sweep_title()},
            {"referenceCurve", study::reference_curve_name()},
            {"views",
             {{{"name", "iv"}, {"caption", "I–V"}},
              {{"name", "pv"}, {"caption", "P–V"}},
              {{"name", "log"}, {"caption", study::semi_log_view_name()}}}}};
}

// The figures table: each figure exact, as the grid found it and their difference, with the
// reasons where the grid or the cell gives none.
ordered_json figure_rows(const helvarin::study::CellAnalysis& analysis) {
    const auto figures = helvarin::study::compare_figures(analysis);
    const std::string impossible(helvarin::study::impossible_figure_note());
    const std::string impossible_reason(helvarin::study::impossible_figure_reason());
    ordered_json rows = ordered_json::array();
    for (int box = 0; box < helvarin::quantities::kResultBoxes; ++box) {
        const helvarin::study::FigureComparison& f = figures[box];
        const helvarin::quantities::FigureQuantity& kind =
            helvarin::quantities::kFigureQuantities[box];
        ordered_json row = {{"name", kind.name}, {"unit", kind.unit}};
        row["exact"] = f.exact ? significant(*f.exact, 6) : f.exact_impossible ? impossible : "－";
        row["exactValue"] = f.exact ? ordered_json(*f.exact) : nullptr;
        row["exactReason"] = f.exact_impossible ? impossible_reason : "";
        row["grid"] = f.grid_impossible ? impossible : analysis.grid.texts[box];
        row["gridReason"] = f.grid_impossible ? impossible_reason : analysis.grid.reasons[box];
        row["difference"] =
            f.difference ? (*f.difference > 0 ? "+" : "") + significant(*f.difference, 3) : "";
        rows.push_back(row);
    }
    return rows;
}

// What the desktop's analysis shows of the cell of seven texts in one of its views ("iv", "pv"
// or "log"): the exact curve over the cell's span and the grid's points in the view's units, or
// the lit and dark cell's |I| and the diode's line, and the figures table; or the first box it
// cannot read and why. A slider's position, if the request carries one, first writes its
// value into its box with three significant digits.
ordered_json analysis(const ordered_json& request) {
    helvarin::quantities::ParameterTexts texts;
    for (int i = 0; i < helvarin::quantities::kInputs; ++i)
        texts[i] = request.at("texts").at(i).get<std::string>();
    if (request.contains("slider")) {
        const int box = request.at("slider").at("box").get<int>();
        const int position = request.at("slider").at("position").get<int>();
        if (box < 0 || box >= helvarin::quantities::kInputs)
            return {{"refused", "no input box " + std::to_string(box)}};
        const double value = helvarin::quantities::slider_position_value(
            helvarin::quantities::kInputQuantities[box],
            std::clamp(position, 0, helvarin::quantities::kSliderSteps));
        std::string text = significant(value, 3);
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text.replace(dot, 1, helvarin::classic::decimal_separator());
        texts[box] = text;
    }
    ordered_json out = {{"texts", texts}};
    const helvarin::study::InputReading reading = helvarin::study::read_inputs(texts);
    if (reading.problem) {
        out["problem"] = {{"box", reading.problem->box}, {"reason", reading.problem->reason}};
        return out;
    }
    ordered_json positions = ordered_json::array();
    for (int i = 0; i < helvarin::quantities::kInputs; ++i)
        positions.push_back(helvarin::quantities::slider_position(
            helvarin::quantities::kInputQuantities[i], reading.values[i]));
    out["positions"] = positions;
    const std::string view = request.value("view", "iv");
    const auto shown = view == "pv"    ? helvarin::study::CurveView::PowerVoltage
                       : view == "log" ? helvarin::study::CurveView::SemiLog
                                       : helvarin::study::CurveView::CurrentVoltage;
    const bool log = shown == helvarin::study::CurveView::SemiLog;
    const auto seen = helvarin::page::seen_cell(request, texts, reading.values, out);
    if (!seen) return out;
    const helvarin::study::CellAnalysis cell = helvarin::study::analyse_cell(
        seen->values, seen->light,
        log ? helvarin::study::Curves::All : helvarin::study::Curves::Linear);
    const auto placed = [shown](const auto& curve) {
        ordered_json points = ordered_json::array();
        for (const auto& p : curve) {
            if (const auto at = helvarin::study::view_point(shown, false, p.V, p.I))
                points.push_back({at->x, at->y});
        }
        return points;
    };
    out["view"] = log ? "log" : shown == helvarin::study::CurveView::PowerVoltage ? "pv" : "iv";
    out["from"] = cell.from;
    out["to"] = cell.to;
    if (log) {
        out["curve"] = placed(cell.log_curve);
        out["dark"] = placed(cell.dark_curve);
        const auto line = helvarin::study::diode_line(cell.cell, cell.from, cell.to);
        out["diode"] =
            line ? ordered_json{{(*line)[0].x, (*line)[0].y}, {(*line)[1].x, (*line)[1].y}}
                 : ordered_json::array();
        out["points"] = ordered_json::array();
        if (line) out["saturation"] = helvarin::study::view_point(shown, false, 0, cell.cell.I0)->y;
    } else {
        out["curve"] = placed(cell.curve);
        out["points"] = placed(cell.grid.points);
    }
    out["reference"] = ordered_json::array();
    if (!seen->at_reference) {
        // the cell as typed, at 1000 W/m² and its own T, drawn beside it as the desktop does
        const helvarin::study::CellAnalysis reference = helvarin::study::analyse_curves(
            reading.values, helvarin::quantities::kReferenceLight,
            log ? helvarin::study::Curves::All : helvarin::study::Curves::Linear);
        out["reference"] = placed(log ? reference.log_curve : reference.curve);
        out["from"] = std::min(cell.from, reference.from);
        out["to"] = std::max(cell.to, reference.to);
    }
    out["accepted"] = cell.grid.accepted;
    out["error"] = cell.grid.error;
    out["rows"] = figure_rows(cell);
    return out;
}

const char* view_name(helvarin::classic::LessonView view) {
    switch (view) {
        case helvarin::classic::LessonView::Analysis:
            return "analysis";
        case helvarin::classic::LessonView::Module:
            return "module";
        case helvarin::classic::LessonView::Classic:
            break;
    }
    return "classic";
}

// The lesson a link's fragment opens, with its texts as the boxes show them, or the message
// that refuses it, and the view either is said in.
ordered_json read_link(const ordered_json& request) {
    const helvarin::classic::LessonLinkReading reading =
        helvarin::classic::read_lesson_link(request.at("fragment").get<std::string>(), module_layout_problem);
    const char* view = view_name(reading.view);
    if (!reading.lesson) return {{"unreadable", reading.refusal}, {"view", view}};
    const helvarin::notebook::LessonSettingReading setting =
        helvarin::notebook::lesson_setting(*reading.lesson);
    if (!setting.setting) return {{"unreadable", setting.refusal}, {"view", view}};
    ordered_json texts = ordered_json::array();
    for (const auto& text : reading.lesson->texts) texts.push_back(text ? ordered_json(*text) : nullptr);
    return {{"texts", texts},
            {"language", reading.lesson->language.empty() ? ordered_json(nullptr)
                                                          : ordered_json(reading.lesson->language)},
            {"hideFigures", reading.lesson->hide_figures},
            {"view", view},
            {"layout", reading.lesson->layout ? ordered_json(*reading.lesson->layout) : nullptr},
            {"analysis", helvarin::page::link_analysis(*reading.lesson, *setting.setting)}};
}

// The fragment of the link to the page as it stands: its seven texts, language, hidden figures
// and view.
ordered_json link(const ordered_json& request) {
    helvarin::classic::LessonLink lesson;
    for (int i = 0; i < helvarin::quantities::kInputs; ++i)
        lesson.texts[i] = request.at("texts").at(i).get<std::string>();
    lesson.language = request.at("language").get<std::string>();
    lesson.hide_figures = request.at("hideFigures").get<bool>();
    const std::string view = request.value("view", "classic");
    lesson.view = view == "analysis" ? helvarin::classic::LessonView::Analysis
                  : view == "module" ? helvarin::classic::LessonView::Module
                                     : helvarin::classic::LessonView::Classic;
    if (request.contains("layout")) lesson.layout = request.at("layout").get<std::string>();
    helvarin::page::put_analysis(request, lesson);
    return {{"fragment", helvarin::classic::lesson_link(lesson)}};
}

ordered_json answer(const ordered_json& request) {
    const std::string call = request.at("call").get<std::string>();
    if (call == "chartFrame") return chart_frame();
    if (call == "classicWindow") return classic_window();
    if (call == "useLanguage") return use_language(request);
    if (call == "useDecimalSeparator") return use_decimal_separator(request);
    if (call == "defaultTexts") return default_texts();
    if (call == "go") return go(request);
    if (call == "analysisInputs") return analysis_inputs();
    if (call == "analysis") return analysis(request);
    if (call == "readLink") return read_link(request);
    if (call == "link") return link(request);
    if (call == "conditionTexts") return helvarin::page::condition_texts();
    if (call == "sweepTexts") return helvarin::page::sweep_texts();
    if (call == "typicalSweep") return helvarin::page::typical_sweep(request);
    if (call == "sweep") return helvarin::page::sweep(request);
    if (auto reply = module_call(call, request)) return *reply;
    if (call == "fitView") return helvarin_page::fit_view();
    if (call == "fit") return helvarin_page::fit_files(request);
    if (auto notebook = helvarin_page::notebook_answer(call, request)) return *notebook;
    return {{"refused", "unknown call " + call}};
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* helvarin_page_call(const char* request) {
    static std::string reply;
    try {
        reply = answer(ordered_json::parse(request)).dump();
    } catch (const nlohmann::json::exception& e) {
        reply = ordered_json{{"refused", e.what()}}.dump();
    }
    return reply.c_str();
}
