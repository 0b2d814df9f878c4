// helvarin-plot: the analysis window's chart of one cell, written to a PNG or SVG file without
// a window, so that a handout's figures can be made by a script.
#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "analysis_chart.h"
#include "chart_export.h"
#include "command_front.h"
#include "language_choice.h"
#include "study/cell_analysis.h"

namespace {

using helvarin::analysis::ChartKind;

constexpr const char* kUsage =
    "usage: helvarin-plot [--view iv|pv|log] [--grid] [--generator] [--tangents] [--main-range]\n"
    "                     --out FILE.png|FILE.svg [--] S Jph Rs Rsh Jo n T";

constexpr const char* kHelp =
    "Draws the analysis window's chart of a solar cell (the exact I-V curve with its\n"
    "figures marked) into a PNG (twice the screen resolution) or SVG file.\n\n"
    "  --view iv|pv|log  I-V (default), delivered power, or |I| on a log scale\n"
    "  --grid            the main window's accepted grid points as red dots\n"
    "  --generator       current positive while the cell delivers power\n"
    "  --tangents        the tangents at Isc and Voc\n"
    "  --main-range      the main window's fixed -0.2..0.8 V, -5.1..10 mA\n"
    "  --language L      en or ja: the language of the chart's texts (default:\n"
    "                    HELVARIN_LANGUAGE's, else ja)\n"
    "  --help            show this help      --version  show the version\n\n"
    "The seven values are read as helvarin-scan reads them. Exit status: 0 when the\n"
    "file was written, 1 for inputs outside the model or a file that could not be\n"
    "written, 2 for a usage error.\n";

// Filled by parse. An `out` left empty has no suffix and so is refused there, which makes --out
// compulsory without a check of its own.
struct Options {
    helvarin::analysis::ChartOptions chart;
    std::string out;
    helvarin::quantities::ParameterTexts texts;
};

// The handlers fill `options` while front.parse runs; the file's suffix and the number of values
// are checked once it has seen the arguments. Request::Run is returned only with a usable suffix
// and all of `texts` filled.
helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.option("--view", [&options](const std::string& view) -> std::optional<std::string> {
        if (view == "iv") {
            options.chart.kind = ChartKind::CurrentVoltage;
        } else if (view == "pv") {
            options.chart.kind = ChartKind::PowerVoltage;
        } else if (view == "log") {
            options.chart.kind = ChartKind::SemiLog;
        } else {
            return "takes iv, pv or log, not " + view;
        }
        return std::nullopt;
    });
    front.option("--out", [&options](const std::string& out) -> std::optional<std::string> {
        options.out = out;
        return std::nullopt;
    });
    front.flag("--grid", options.chart.gridPoints);
    front.flag("--generator", options.chart.generatorSign);
    front.flag("--tangents", options.chart.tangents);
    front.flag("--main-range", options.chart.mainRange);
    // Lets a value such as -0.5 stand as an operand instead of being taken for an option; it has
    // to be set before the parsing.
    front.accept_negative_operands();
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    // QFileInfo's suffix is what follows the last dot, so "fig.v2.PNG" gives "png".
    const std::string suffix =
        QFileInfo(QString::fromStdString(options.out)).suffix().toLower().toStdString();
    if (suffix != "png" && suffix != "svg") {
        return front.refuse("--out needs a file ending in .png or .svg");
    }
    const std::vector<std::string>& values = front.operands();
    // `texts` has a fixed size and std::copy checks no bounds, so the counts must agree before the
    // copy below.
    if (values.size() != options.texts.size()) {
        return front.refuse("expected " + std::to_string(options.texts.size()) + " values, got " +
                            std::to_string(values.size()));
    }
    std::copy(values.begin(), values.end(), options.texts.begin());
    return Request::Run;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    helvarin::cli::CommandFront front("helvarin-plot", kUsage, kHelp);
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;
    // no display is needed unless one is asked for
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set by now; widgets in turn need the application to exist.
    QApplication app(argc, argv);
    installTranslations(app, helvarin::text::language());
    // A C program starts in the "C" locale; this takes the user's decimal mark for C library calls
    // before the values are read. It comes after QApplication, whose constructor may set the
    // locale too.
    std::setlocale(LC_NUMERIC, "");

    const helvarin::study::InputReading reading = helvarin::study::read_inputs(options.texts);
    if (reading.problem) {
        // The problem's box number is also the index of the quantity's name, so the message names
        // the input at fault.
        front.complain(
            std::string(helvarin::quantities::kInputQuantities[reading.problem->box].name) + ": " +
            reading.problem->reason);
        return 1;
    }
    helvarin::analysis::AnalysisChart chart;
    chart.resize(900, 620);
    chart.setOptions(options.chart);
    chart.showAnalysis(helvarin::study::analyse_cell(reading.values));
    chart.show();
    // The program never enters app.exec(), so the events that resizing and showing the chart leave
    // queued are delivered here, before it is saved.
    QCoreApplication::processEvents();

    const QString out = QString::fromStdString(options.out);
    // parse has let through only .png and .svg, in capitals or not, so whatever is not SVG here is
    // PNG: "Fig.SVG" goes to saveChartSvg.
    const bool written = out.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                             ? helvarin::analysis::saveChartSvg(&chart, out)
                             : helvarin::analysis::saveChartPng(&chart, out);
    if (!written) {
        front.complain("cannot write " + options.out);
        return 1;
    }
    return 0;
}
