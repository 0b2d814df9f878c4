// helvarin-scan: one "Go!" run from the command line, as on a fresh window whose 313 × 313
// chart has been painted once.
#include <charconv>
#include <clocale>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "helvarin/chart_frame.h"
#include "helvarin/exceptions.h"
#include "helvarin/run.h"

namespace {

using helvarin::ResultBox;

constexpr int kChartSize = 313;

struct BoxCaption {
    const char* caption;
    const char* unit;
};
constexpr BoxCaption kBoxes[helvarin::kResultBoxes] = {
    {"Voc", "V"}, {"Isc", "mA"}, {"Pmax", "mW"}, {"Vmax", "V"}, {"Imax", "mA"},
    {"FF", ""},   {"Eta", "%"},  {"Roc", "Ω"},  {"Rsc", "Ω"}};

constexpr const char* kUsage =
    "usage: helvarin-scan [--exhaustive] [--json] [--points] [--] S Jph Rs Rsh Jo n T";

struct Point {
    double V, I;
    int x, y;
};

// Records what a window would show. A run may accept millions of points, so they are kept
// only when asked for.
class Recorder final : public helvarin::RunObserver {
public:
    explicit Recorder(bool keep_points) : keep_points_(keep_points) {}

    void plot_point(double V, double I, int x, int y) override {
        ++accepted;
        if (keep_points_) points.push_back({V, I, x, y});
        if (x >= 0 && x < kChartSize && y >= 0 && y < kChartSize) {
            ++plotted;
            char& lit = lit_[y * kChartSize + x];
            pixels += lit == 0;
            lit = 1;
        }
    }
    void show_text(ResultBox box, const std::string& text) override {
        boxes[static_cast<int>(box)] = text;
    }
    void report_exp_overflow() override { exp_overflow = true; }

    std::vector<Point> points;
    long accepted = 0;
    long plotted = 0;
    int pixels = 0;
    std::string boxes[helvarin::kResultBoxes] = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    bool exp_overflow = false;

private:
    bool keep_points_;
    std::vector<char> lit_ = std::vector<char>(kChartSize * kChartSize);  // pixels set
};

struct Options {
    bool exhaustive = false;
    bool json = false;
    bool points = false;
    helvarin::ParameterTexts texts;
};

enum class Parse { Run, Help, Version, Error };

Parse parse(int argc, char** argv, Options& options) {
    std::vector<std::string> values;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options_ended || arg.size() < 2 || arg[0] != '-' || arg == "-") {
            values.push_back(arg);
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "--exhaustive") {
            options.exhaustive = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--points") {
            options.points = true;
        } else if (arg == "--help" || arg == "-h") {
            return Parse::Help;
        } else if (arg == "--version") {
            return Parse::Version;
        } else if (arg.size() > 1 && arg[1] != '-') {
            values.push_back(arg);  // a negative number such as -5
        } else {
            std::cerr << "helvarin-scan: unknown option " << arg << "\n";
            return Parse::Error;
        }
    }
    if (values.size() != options.texts.size()) {
        std::cerr << "helvarin-scan: expected 7 values, got " << values.size() << "\n";
        return Parse::Error;
    }
    std::move(values.begin(), values.end(), options.texts.begin());
    return Parse::Run;
}

void print_help() {
    std::cout << kUsage << "\n\n"
              << "Computes the I-V characteristic of an illuminated solar cell from the seven\n"
                 "parameters of the single-diode model and prints the nine figures.\n\n"
                 "  S    cell area [cm2]              Jph  photocurrent density [A/cm2]\n"
                 "  Rs   series resistance [ohm]      Rsh  shunt resistance [ohm]\n"
                 "  Jo   saturation current [A/cm2]   n    ideality factor\n"
                 "  T    temperature [K]\n\n"
                 "  --exhaustive  evaluate every grid point (the slow reference scan)\n"
                 "  --json        print one JSON object with the boxes and counts\n"
                 "  --points      print the accepted points as CSV V,I,x,y\n"
                 "  --help        show this help      --version  show the version\n\n"
                 "Exit status: 0 after a run that ended normally, 1 after a fault, 2 for a usage "
                 "error.\n";
}

// Machine-readable numbers always use ".", whatever the locale; std::to_chars ignores it.
std::string c_number(double value) {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
    return std::string(text, end);
}

void print_points(const Recorder& r) {
    std::cout << "V,I,x,y\n";
    for (const Point& p : r.points) {
        std::cout << c_number(p.V) << ',' << c_number(p.I) << ',' << p.x << ',' << p.y << '\n';
    }
    std::cout.flush();
}

void print_json(const Recorder& r, const helvarin::Exception* error, bool with_points) {
    nlohmann::ordered_json out;
    nlohmann::ordered_json boxes = nlohmann::ordered_json::object();
    for (int i = 0; i < helvarin::kResultBoxes; ++i) boxes[kBoxes[i].caption] = r.boxes[i];
    out["boxes"] = boxes;
    out["accepted"] = r.accepted;
    out["plotted"] = r.plotted;
    out["pixels"] = r.pixels;
    out["expOverflow"] = r.exp_overflow;
    if (error != nullptr) {
        out["error"] = {{"class", error->ClassName()}, {"message", error->Message}};
    } else {
        out["error"] = nullptr;
    }
    if (with_points) {
        out["points"] = nlohmann::ordered_json::array();
        for (const Point& p : r.points) out["points"].push_back({p.V, p.I, p.x, p.y});
    }
    std::cout << out.dump() << "\n";
}

void print_plain(const Recorder& r) {
    for (int i = 0; i < helvarin::kResultBoxes; ++i) {
        std::cout << kBoxes[i].caption << " " << r.boxes[i];
        if (*kBoxes[i].unit != '\0') std::cout << " " << kBoxes[i].unit;
        std::cout << "\n";
    }
}

void report(const Recorder& r, const Options& options, const helvarin::Exception* error) {
    if (options.json) {
        print_json(r, error, options.points);
    } else if (options.points) {
        print_points(r);
    } else {
        print_plain(r);
    }
    if (error != nullptr && !options.json) std::cerr << helvarin::displayed_message(*error) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Options options;
    switch (parse(argc, argv, options)) {
        case Parse::Help:
            print_help();
            return 0;
        case Parse::Version:
            std::cout << "helvarin-scan " << HELVARIN_VERSION << "\n";
            return 0;
        case Parse::Error:
            std::cerr << kUsage << "\n";
            return 2;
        case Parse::Run:
            break;
    }

    helvarin::CalculationState state;
    helvarin::lay_out_chart(state, kChartSize, kChartSize);
    Recorder recorder(options.points);
    const auto method =
        options.exhaustive ? helvarin::ScanMethod::Exhaustive : helvarin::ScanMethod::Fast;
    try {
        helvarin::run_calculation(state, options.texts, recorder, method);
    } catch (const helvarin::Exception& e) {
        report(recorder, options, &e);
        return 1;
    }
    report(recorder, options, nullptr);
    return 0;
}
