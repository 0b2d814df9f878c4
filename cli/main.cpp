// helvarin-scan: one "Go!" run from the command line, as on a fresh window whose 313 × 313
// chart has been painted once.
#include <algorithm>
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
#include "command_front.h"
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

constexpr const char* kHelp =
    "Computes the I-V characteristic of an illuminated solar cell from the seven\n"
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

struct Options {
    bool exhaustive = false;
    bool json = false;
    bool points = false;
    bool exact = false;
    std::optional<std::string> sweep;
    std::optional<std::string> batch;
    helvarin::ParameterTexts texts;
};

helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.flag("--exhaustive", options.exhaustive);
    front.flag("--json", options.json);
    front.flag("--points", options.points);
    front.flag("--exact", options.exact);
    const auto keep = [](std::optional<std::string>& target) {
        return [&target](const std::string& value) -> std::optional<std::string> {
            target = value;
            return std::nullopt;
        };
    };
    front.option("--sweep", keep(options.sweep));
    front.option("--batch", keep(options.batch));
    front.accept_negative_operands();
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    if ((options.sweep || options.batch) && options.points) {
        return front.refuse("--points makes one run only");
    }
    if (options.sweep && options.batch) return front.refuse("--sweep and --batch do not go together");
    const std::vector<std::string>& values = front.operands();
    const std::size_t expected = options.batch ? 0 : options.texts.size();
    if (values.size() != expected) {
        return front.refuse("expected " + std::to_string(expected) + " values, got " +
                            std::to_string(values.size()));
    }
    std::copy(values.begin(), values.end(), options.texts.begin());
    return Request::Run;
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
        helvarin::cli::print_json(std::cout, helvarin_scan::run_json(r, json));
    } else if (options.points) {
        print_points(r);
    } else {
        print_plain(r, options.exact);
    }
    if (r.error && !options.json) std::cerr << r.error->displayed << "\n";
}

int run_many(const Options& options, const helvarin::cli::CommandFront& front,
             helvarin::ScanMethod method) {
    const helvarin_scan::JsonOptions json{.exact = options.exact};
    if (options.batch) {
        if (*options.batch == "-")
            return helvarin_scan::print_batch(std::cin, json, method, std::cout);
        std::ifstream file(*options.batch);
        if (!file) {
            front.complain("cannot read " + *options.batch);
            return helvarin::cli::kUsageError;
        }
        return helvarin_scan::print_batch(file, json, method, std::cout);
    }
    const auto sweep = helvarin::parse_sweep(*options.sweep);
    if (!sweep) {
        front.complain("--sweep wants PARAM=FROM:TO:STEPS[:log], PARAM one of S, Jph, Rs, Rsh, Jo, "
                       "n, T");
        return helvarin::cli::kUsageError;
    }
    if (const auto problem = helvarin::sweep_problem(*sweep)) {
        front.complain(*problem);
        return helvarin::cli::kUsageError;
    }
    return helvarin_scan::print_sweep(*sweep, options.texts, options.json, json, method, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Options options;
    helvarin::cli::CommandFront front("helvarin-scan", kUsage, kHelp);
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;

    const auto method =
        options.exhaustive ? helvarin::ScanMethod::Exhaustive : helvarin::ScanMethod::Fast;
    if (options.sweep || options.batch) return run_many(options, front, method);
    const RunRecord record = helvarin_scan::record_run(options.texts, method, options.points);
    report(record, options);
    return record.error ? 1 : 0;
}
