// helvarin-plot: the analysis window's chart of one cell, written to a PNG or SVG file without
// a window, so that a handout's figures can be made by a script.
#include <QApplication>
#include <QFileInfo>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "analysis_chart.h"
#include "chart_export.h"
#include "study/cell_analysis.h"

namespace {

using helvarin::analysis::ChartKind;

constexpr const char* kUsage =
    "usage: helvarin-plot [--view iv|pv|log] [--grid] [--generator] [--tangents] [--main-range]\n"
    "                     --out FILE.png|FILE.svg [--] S Jph Rs Rsh Jo n T";


struct Options {
    helvarin::analysis::ChartOptions chart;
    std::string out;
    helvarin::ParameterTexts texts;
};

enum class Parse { Run, Help, Error };

Parse fail(const std::string& message) {
    std::cerr << "helvarin-plot: " << message << "\n";
    return Parse::Error;
}

Parse parse(int argc, char** argv, Options& options) {
    std::vector<std::string> values;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            values.push_back(arg);
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "--view" && has_value) {
            const std::string view = argv[++i];
            if (view == "iv") {
                options.chart.kind = ChartKind::CurrentVoltage;
            } else if (view == "pv") {
                options.chart.kind = ChartKind::PowerVoltage;
            } else if (view == "log") {
                options.chart.kind = ChartKind::SemiLog;
            } else {
                return fail("--view takes iv, pv or log, not " + view);
            }
        } else if (arg == "--out" && has_value) {
            options.out = argv[++i];
        } else if (arg == "--grid") {
            options.chart.gridPoints = true;
        } else if (arg == "--generator") {
            options.chart.generatorSign = true;
        } else if (arg == "--tangents") {
            options.chart.tangents = true;
        } else if (arg == "--main-range") {
            options.chart.mainRange = true;
        } else if (arg == "--help" || arg == "-h") {
            return Parse::Help;
        } else if (arg[1] != '-') {
            values.push_back(arg);  // a negative number such as -5
        } else {
            return fail("unknown option or missing value: " + arg);
        }
    }
    const std::string suffix =
        QFileInfo(QString::fromStdString(options.out)).suffix().toLower().toStdString();
    if (suffix != "png" && suffix != "svg")
        return fail("--out needs a file ending in .png or .svg");
    if (values.size() != options.texts.size()) {
        return fail("expected 7 values, got " + std::to_string(values.size()));
    }
    std::move(values.begin(), values.end(), options.texts.begin());
    return Parse::Run;
}

void print_help() {
    std::cout << kUsage << "\n\n"
              << "Draws the analysis window's chart of a solar cell (the exact I-V curve with its\n"
                 "figures marked) into a PNG (twice the screen resolution) or SVG file.\n\n"
                 "  --view iv|pv|log  I-V (default), delivered power, or |I| on a log scale\n"
                 "  --grid            the main window's accepted grid points as red dots\n"
                 "  --generator       current positive while the cell delivers power\n"
                 "  --tangents        the tangents at Isc and Voc\n"
                 "  --main-range      the main window's fixed -0.2..0.8 V, -5.1..10 mA\n\n"
                 "The seven values are read as helvarin-scan reads them. Exit status: 0 when the\n"
                 "file was written, 1 for inputs outside the model or a file that could not be\n"
                 "written, 2 for a usage error.\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    switch (parse(argc, argv, options)) {
        case Parse::Help:
            print_help();
            return 0;
        case Parse::Error:
            std::cerr << kUsage << "\n";
            return 2;
        case Parse::Run:
            break;
    }
    // no display is needed unless one is asked for
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "");

    const helvarin::InputReading reading = helvarin::read_inputs(options.texts);
    if (reading.problem) {
        std::cerr << "helvarin-plot: " << helvarin::kInputQuantities[reading.problem->box].name << ": "
                  << reading.problem->reason << "\n";
        return 1;
    }
    helvarin::analysis::AnalysisChart chart;
    chart.resize(900, 620);
    chart.setOptions(options.chart);
    chart.showAnalysis(helvarin::analyse_cell(reading.values));
    chart.show();
    QCoreApplication::processEvents();

    const QString out = QString::fromStdString(options.out);
    const bool written = out.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                             ? helvarin::analysis::saveChartSvg(&chart, out)
                             : helvarin::analysis::saveChartPng(&chart, out);
    if (!written) {
        std::cerr << "helvarin-plot: cannot write " << options.out << "\n";
        return 1;
    }
    return 0;
}
