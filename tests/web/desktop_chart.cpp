// Draws the desktop's chart box offscreen for a sequence of "Go!" runs and clearings, the way
// the main window draws it (the frame on the first paint and on "グラフ消去", a red pixel per
// accepted point), and prints what the browser tests compare the page with: the box's pixels,
// the label cells, and each run's result boxes, fault message and undetermined figures.
//   desktop_chart STEP...   where a STEP is "clear" or the seven texts joined by "|"
#include <QApplication>
#include <QByteArray>
#include <QFontMetrics>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "classic/chart_frame.h"
#include "classic/run.h"
#include "common/exceptions.h"
#include "control_layout.h"
#include "helvarin/canvas.h"
#include "helvarin/chart_drawing.h"
#include "helvarin/colours.h"

namespace {

using nlohmann::ordered_json;

// Receives what run_calculation reports and keeps it for the JSON: points go straight onto the
// canvas, box texts and the overflow flag into members that go() copies out. One calculation state
// serves all runs and the frame's layout, so the order of the steps matters.
class Chart final : public helvarin::classic::RunObserver {
public:
    Chart() : canvas_(QSize(helvarin::quantities::kChartSize, helvarin::quantities::kChartSize)) {
        canvas_.Font = {layoutFont(kWindowFont), helvarin::clWindowText()};
        canvas_.Brush.Color = helvarin::clBtnFace();
    }

    void draw_frame() {
        const helvarin::classic::ChartFrame frame =
            helvarin::classic::lay_out_chart(state_, helvarin::quantities::kChartSize, helvarin::quantities::kChartSize);
        helvarin::draw_chart_frame(canvas_, frame);
        // The labels are measured with antialiasing off, added to whatever strategy the font
        // already has, and against the canvas image so that its resolution applies.
        QFont font = canvas_.Font.Face;
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
        const QFontMetrics metrics(font, &canvas_.image());
        // Started afresh, so after a clearing the cells describe the latest frame only, each as x,
        // y, width and height.
        cells_ = ordered_json::array();
        for (const helvarin::classic::ChartLabel& label : frame.labels) {
            const QString text = QString::fromUtf8(label.text.data(), qsizetype(label.text.size()));
            cells_.push_back({label.x, label.y, metrics.horizontalAdvance(text), metrics.height()});
        }
    }

    // Runs one calculation and returns its record. A fault is caught and put in "error", which
    // otherwise stays null, so later steps still run; points and box texts reported before the
    // fault are kept.
    ordered_json go(const helvarin::quantities::ParameterTexts& texts) {
        ordered_json run = {{"error", nullptr}, {"undetermined", ordered_json::array()}};
        try {
            for (const helvarin::classic::UndeterminedFigure& figure :
                 helvarin::classic::run_calculation(state_, texts, *this).undetermined) {
                run["undetermined"].push_back(std::string(helvarin::quantities::figure_name(figure.box)) +
                                              ": " + figure.reason);
            }
        } catch (const helvarin::common::Exception& e) {
            run["error"] = helvarin::common::displayed_message(e);
        }
        // The flag is reset after it is copied, so it belongs to one run. The boxes are not: a box
        // this run did not write still shows the text of an earlier one.
        run["expOverflow"] = overflowed_;
        run["boxes"] = boxes_;
        overflowed_ = false;
        return run;
    }

    void plot_point(double, double, int x, int y) override {
        canvas_.Pixels(x, y, helvarin::clRed);
    }
    void show_text(helvarin::quantities::ResultBox box, const std::string& text) override {
        boxes_[static_cast<int>(box)] = text;
    }
    void report_exp_overflow() override { overflowed_ = true; }

    // Packs the pixels row by row, three bytes each with no padding, so pixel (x, y) starts at
    // byte 3 · (y · width + x). Base64 is used because JSON text cannot carry raw bytes.
    ordered_json picture() const {
        QByteArray rgb;
        const QImage& image = canvas_.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                rgb.append(char(qRed(pixel)))
                    .append(char(qGreen(pixel)))
                    .append(char(qBlue(pixel)));
            }
        }
        return {{"width", image.width()},
                {"height", image.height()},
                {"rgb", rgb.toBase64().toStdString()},
                {"labelCells", cells_}};
    }

private:
    helvarin::classic::CalculationState state_;
    helvarin::Canvas canvas_;
    ordered_json cells_;
    // What a box reports until some run writes it.
    std::string boxes_[helvarin::quantities::kResultBoxes] = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    bool overflowed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Chart chart;
    // The first paint comes before any step, so with no arguments the output is the bare frame and
    // an empty list of runs.
    chart.draw_frame();
    ordered_json runs = ordered_json::array();
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        // A clearing adds no entry to the runs: "clear" between two runs still gives two entries.
        if (step == "clear") {
            chart.draw_frame();
            continue;
        }
        helvarin::quantities::ParameterTexts texts;
        std::istringstream fields(step);
        // Fields fill the texts in order; a step with too few, such as "1|2", leaves the later
        // ones empty, and fields beyond the last text are ignored.
        for (std::string& text : texts) std::getline(fields, text, '|');
        runs.push_back(chart.go(texts));
    }
    // The picture is taken once, after the last step, so it shows everything drawn since the last
    // frame.
    ordered_json out = chart.picture();
    out["runs"] = runs;
    std::puts(out.dump().c_str());
    return 0;
}
