// helvarin-scan: one "Go!" run from the command line, as on a fresh window whose 313 × 313
// chart has been painted once.
#include <charconv>
#include <clocale>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classic/number_text.h"
#include "classic/run.h"
#include "exact_column.h"
#include "many_runs.h"
#include "notebook/sweep.h"
#include "run_json.h"
#include "run_record.h"

namespace {

using helvarin_scan::box_name;
using helvarin_scan::Point;
using helvarin_scan::RunRecord;

constexpr const char* kUsage =
    "usage: helvarin-scan [--exhaustive] [--json] [--points] [--exact] [--] S Jph Rs Rsh Jo n T\n"
    "       helvarin-scan --sweep PARAM=FROM:TO:STEPS[:log] [--exact] [--json] [--] S Jph Rs Rsh "
    "Jo n T\n"
    "       helvarin-scan --batch FILE [--exact]";

struct Options {
    bool exhaustive = false;
    bool json = false;
    bool points = false;
    bool exact = false;
    std::optional<std::string> sweep;
    std::optional<std::string> batch;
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
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (arg == "--sweep" || arg == "--batch") {
            if (i + 1 == argc) {
                std::cerr << "helvarin-scan: " << arg << " wants a value\n";
                return Parse::Error;
            }
            (arg == "--sweep" ? options.sweep : options.batch) = argv[++i];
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
    if ((options.sweep || options.batch) && options.points) {
        std::cerr << "helvarin-scan: --points makes one run only\n";
        return Parse::Error;
    }
    if (options.sweep && options.batch) {
        std::cerr << "helvarin-scan: --sweep and --batch do not go together\n";
        return Parse::Error;
    }
    const std::size_t expected = options.batch ? 0 : options.texts.size();
    if (values.size() != expected) {
        std::cerr << "helvarin-scan: expected " << expected << " values, got " << values.size()
                  << "\n";
        return Parse::Error;
    }
    std::move(values.begin(), values.end(), options.texts.begin());
    return Parse::Run;
}

void print_help() {
    std::cout << kUsage << "\n\n"
              << "Computes the I-V characteristic of an illuminated solar cell from the seven\n"
                 "parameters of the single-diode model and prints the nine figures. A figure\n"
                 "the grid cannot determine prints as \"－\"; its reason follows the nine lines.\n\n"
                 "  S    cell area [cm2]              Jph  photocurrent density [A/cm2]\n"
                 "  Rs   series resistance [ohm]      Rsh  shunt resistance [ohm]\n"
                 "  Jo   saturation current [A/cm2]   n    ideality factor\n"
                 "  T    temperature [K]\n\n"
                 "  --exhaustive  evaluate every grid point (the slow reference scan)\n"
                 "  --json        print one JSON object with the boxes and counts\n"
                 "  --points      print the accepted points as CSV V,I,x,y\n"
                 "  --exact       add the exact figures of the same cell (Lambert W solution)\n"
                 "  --sweep PARAM=FROM:TO:STEPS[:log]\n"
                 "                step one of S, Jph, Rs, Rsh, Jo, n, T in STEPS values from FROM\n"
                 "                to TO (both included), equally or logarithmically spaced, and\n"
                 "                print a table, or with --json one array of run objects\n"
                 "  --batch FILE  run each line of FILE (seven values, CSV or blank-separated;\n"
                 "                - for standard input) and print one JSON object per line\n"
                 "  --help        show this help      --version  show the version\n\n"
                 "Sweeps and batches run on every core.\n\n"
                 "Exit status: 0 after runs that ended normally (undetermined figures included),\n"
                 "1 after a fault or a bad batch line, 2 for a usage error.\n";
}

// Machine-readable numbers always use ".", whatever the locale; std::to_chars ignores it.
std::string c_number(double value) {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
    return std::string(text, end);
}

void print_points(const RunRecord& r) {
    std::cout << "V,I,x,y\n";
    for (const Point& p : r.points) {
        std::cout << c_number(p.V) << ',' << c_number(p.I) << ',' << p.x << ',' << p.y << '\n';
    }
    std::cout.flush();
}

// The exact figure in the second column, with the same decimal separator as the boxes.
std::string exact_text(const std::optional<double>& figure) {
    if (!figure) return helvarin::kUndeterminedText;
    char digits[32];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, *figure, std::chars_format::general, 6);
    std::string text(digits, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, helvarin::decimal_separator());
    }
    return text;
}

void print_plain(const RunRecord& r, bool with_exact) {
    std::optional<helvarin_scan::ExactColumn> exact;
    if (with_exact && r.parameters_read) exact = helvarin_scan::exact_column(r.state);
    const bool column = exact && !exact->outside;
    for (int i = 0; i < helvarin::kResultBoxes; ++i) {
        const char* unit = helvarin::kFigureQuantities[i].unit;
        const bool has_unit = *unit != '\0';
        std::cout << box_name(i) << " " << r.boxes[i];
        if (has_unit && r.boxes[i] != helvarin::kUndeterminedText) std::cout << " " << unit;
        if (column) {
            const std::string text = exact_text(exact->figures[i]);
            std::cout << "\t" << text;
            if (has_unit && exact->figures[i]) std::cout << " " << unit;
        }
        std::cout << "\n";
    }
    for (const helvarin::UndeterminedFigure& figure : r.result.undetermined) {
        std::cout << box_name(static_cast<int>(figure.box)) << ": " << figure.reason << "\n";
    }
    if (exact && exact->outside) std::cout << "exact: " << *exact->outside << "\n";
}

void report(const RunRecord& r, const Options& options) {
    if (options.json) {
        const helvarin_scan::JsonOptions json{.points = options.points, .exact = options.exact};
        // an argument need not be UTF-8: its bad bytes print as U+FFFD
        std::cout << helvarin_scan::run_json(r, json).dump(
                         -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << "\n";
    } else if (options.points) {
        print_points(r);
    } else {
        print_plain(r, options.exact);
    }
    if (r.error && !options.json) std::cerr << r.error->displayed << "\n";
}

int run_many(const Options& options, helvarin::ScanMethod method) {
    const helvarin_scan::JsonOptions json{.exact = options.exact};
    if (options.batch) {
        if (*options.batch == "-")
            return helvarin_scan::print_batch(std::cin, json, method, std::cout);
        std::ifstream file(*options.batch);
        if (!file) {
            std::cerr << "helvarin-scan: cannot read " << *options.batch << "\n";
            return 2;
        }
        return helvarin_scan::print_batch(file, json, method, std::cout);
    }
    const auto sweep = helvarin::parse_sweep(*options.sweep);
    if (!sweep) {
        std::cerr << "helvarin-scan: --sweep wants PARAM=FROM:TO:STEPS[:log], PARAM one of S, Jph, "
                     "Rs, Rsh, Jo, n, T\n";
        return 2;
    }
    if (const auto problem = helvarin::sweep_problem(*sweep)) {
        std::cerr << "helvarin-scan: " << *problem << "\n";
        return 2;
    }
    return helvarin_scan::print_sweep(*sweep, options.texts, options.json, json, method, std::cout);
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

    const auto method =
        options.exhaustive ? helvarin::ScanMethod::Exhaustive : helvarin::ScanMethod::Fast;
    if (options.sweep || options.batch) return run_many(options, method);
    const RunRecord record = helvarin_scan::record_run(options.texts, method, options.points);
    report(record, options);
    return record.error ? 1 : 0;
}
