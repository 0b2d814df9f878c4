// The page's one way into the core: a request as JSON text in, the answer as JSON text out.
// The classic window's runs are the same records helvarin-scan prints, made on one calculation
// state that lives as long as the page, as the desktop window's does.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "classic/chart_frame.h"
#include "classic/run.h"
#include "common/exceptions.h"
#include "quantities/quantities.h"
#include "run_json.h"
#include "run_record.h"

namespace {

using nlohmann::ordered_json;

helvarin::CalculationState& page_state() {
    static helvarin::CalculationState state;
    return state;
}

ordered_json chart_frame() {
    const helvarin::ChartFrame frame =
        helvarin::lay_out_chart(page_state(), helvarin::kChartSize, helvarin::kChartSize);
    ordered_json labels = ordered_json::array();
    for (const helvarin::ChartLabel& label : frame.labels) {
        labels.push_back({{"text", std::string(label.text)}, {"x", label.x}, {"y", label.y}});
    }
    return {{"width", frame.width},  {"height", frame.height},    {"gridX", frame.grid_x},
            {"gridY", frame.grid_y}, {"originX", frame.origin_x}, {"originY", frame.origin_y},
            {"labels", labels}};
}

// The record helvarin-scan prints, and which boxes the run wrote: a run that stops while it
// reads its texts leaves every box as it was.
class PageRun final : public helvarin::RunObserver {
public:
    explicit PageRun(helvarin_scan::RunRecord& record) : record_(record) {}
    void plot_point(double V, double I, int x, int y) override { record_.plot_point(V, I, x, y); }
    void show_text(helvarin::ResultBox box, const std::string& text) override {
        record_.show_text(box, text);
        written[static_cast<int>(box)] = true;
    }
    void report_exp_overflow() override { record_.report_exp_overflow(); }

    bool written[helvarin::kResultBoxes] = {};

private:
    helvarin_scan::RunRecord& record_;
};

ordered_json default_texts() {
    ordered_json texts = ordered_json::array();
    for (const std::string& text : helvarin::kDefaultTexts) texts.push_back(text);
    return texts;
}

// One press of "Go!" on the page's state. What the desktop shows after it comes with the
// record: the fault's message as its box shows it, and the undetermined figures by name.
ordered_json go(const ordered_json& request) {
    helvarin::ParameterTexts texts;
    for (int i = 0; i < helvarin::kInputs; ++i)
        texts[i] = request.at("texts").at(i).get<std::string>();
    helvarin_scan::RunRecord record(true, helvarin::kReferenceLight);
    record.state = page_state();
    PageRun run(record);
    try {
        record.result = helvarin::run_calculation(record.state, texts, run);
    } catch (const helvarin::Exception& e) {
        record.error =
            helvarin_scan::RunError{e.ClassName(), e.Message, helvarin::displayed_message(e)};
    }
    page_state() = record.state;
    ordered_json out = helvarin_scan::run_json(record, {.points = true, .exact = false});
    if (record.error) out["error"]["displayed"] = record.error->displayed;
    ordered_json names = ordered_json::object();
    for (const helvarin::UndeterminedFigure& figure : record.result.undetermined) {
        names[helvarin_scan::box_name(static_cast<int>(figure.box))] =
            helvarin::figure_name(figure.box);
    }
    out["undeterminedNames"] = names;
    ordered_json written = ordered_json::array();
    for (int i = 0; i < helvarin::kResultBoxes; ++i) {
        if (run.written[i]) written.push_back(helvarin_scan::box_name(i));
    }
    out["written"] = written;
    return out;
}

ordered_json answer(const ordered_json& request) {
    const std::string call = request.at("call").get<std::string>();
    if (call == "chartFrame") return chart_frame();
    if (call == "defaultTexts") return default_texts();
    if (call == "go") return go(request);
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
