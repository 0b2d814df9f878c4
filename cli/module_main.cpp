// helvarin-module: a module or an array of cells with shading, bypass diodes and breakdown, read
// as a JSON layout; prints its curve's figures and the cells' state at one operating point.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "command_front.h"
#include "common/std_compat.h"
#include "module/array_solver.h"
#include "module/cell_place.h"
#include "module/hot_spot.h"
#include "module/module_csv.h"
#include "module/layout_json.h"
#include "module/result_json.h"
#include "text/translate.h"

namespace {

namespace module = helvarin::module;
namespace text = helvarin::text;

constexpr const char* kUsage =
    "usage: helvarin-module [--json] [--operating-voltage V | --operating-current I] "
    "[--points N] FILE|-";

constexpr const char* kHelp =
    "Solves a module or an array of solar cells with shading, bypass diodes and\n"
    "reverse breakdown, read from a JSON layout (FILE, or - for standard input):\n"
    "Voc, Isc, the maximum power point and every local maximum of the power, and\n"
    "each cell's voltage and power and each bypass diode's state at the operating\n"
    "point (the maximum power point unless given).\n"
    "Currents are negative while the array delivers; powers are delivered power.\n\n"
    "  --operating-voltage V  the operating point at the array's voltage V [V]\n"
    "  --operating-current I  the operating point at the array's current I [A]\n"
    "  --points N             also the curve, N points from 0 to Voc\n"
    "  --json                 print one JSON object\n"
    "  --language L           en or ja: the language of messages and plain output\n"
    "                         (default: HELVARIN_LANGUAGE's, else ja)\n"
    "  --help                 show this help      --version  show the version\n\n"
    "Exit status: 0 after a solution, 1 when the layout cannot be read or solved, 2 "
    "for a usage error.\n";

// The command line as parse leaves it: at most one of voltage and current is set, and with
// neither, main takes the maximum power point. Zero points stands for no curve.
struct Options {
    bool json = false;
    std::optional<double> voltage, current;
    int points = 0;
    std::string file;
};

// The whole text has to be one finite number. from_chars goes by no locale and skips no leading
// blank or plus sign; the end check turns away leftovers such as the V of "12V", and isfinite
// turns away "inf" and "nan", which from_chars reads without an error.
std::optional<double> finite_number(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Binds each option to a field of `options`, lets front.parse run those bindings over the
// arguments, then checks what concerns more than one argument. The bindings hold references, so
// `options` has to outlive the parsing. After anything but Request::Run, `options` may be
// incomplete.
helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.flag("--json", options.json);
    auto number_into = [](std::optional<double>& into) {
        // `into` refers to a field of the caller's Options, not to a local, so the returned
        // handler may outlive this call. A handler answers nullopt to accept the text and a
        // complaint to refuse it.
        return [&into](const std::string& text) -> std::optional<std::string> {
            into = finite_number(text);
            if (!into) return "wants a number, not '" + text + "'";
            return std::nullopt;
        };
    };
    front.option("--operating-voltage", number_into(options.voltage));
    front.option("--operating-current", number_into(options.current));
    front.option("--points", [&options](const std::string& text) -> std::optional<std::string> {
        const std::optional<double> value = finite_number(text);
        // Reading through a double admits "1e3" as 1000 and refuses 2.5. The range is checked
        // before the cast below, since converting a double beyond int's range is undefined.
        if (!value || *value != std::floor(*value) || *value < 2 || *value > 100000) {
            return "wants a whole number from 2 to 100000, not '" + text + "'";
        }
        options.points = static_cast<int>(*value);
        return std::nullopt;
    });
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    if (options.voltage && options.current) {
        return front.refuse("--operating-voltage and --operating-current exclude each other");
    }
    if (front.operands().empty()) return front.refuse("no layout file given");
    if (front.operands().size() > 1) {
        return front.refuse("only one layout file, not also '" + front.operands()[1] + "'");
    }
    options.file = front.operands()[0];
    return Request::Run;
}

// The layout's text, or why it is not read: a file above the layout's limit is refused from its
// size, and a stream once it passes the limit, so that memory never holds more than the limit.
struct LayoutText {
    std::string text;
    std::optional<std::string> problem;
};
LayoutText read_text(const std::string& file) {
    std::ifstream opened;
    if (file != "-") {
        // With an error_code, file_size reports failure instead of throwing. A missing file then
        // fails at the open below, and something without a plain size, such as a pipe, is still
        // held to the limit by the reading loop.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (!error) {
            if (auto problem = module::size_problem(size)) return {{}, problem->message};
        }
        opened.open(file, std::ios::binary);
        if (!opened) return {{}, std::string(text::translate("helvarin-module", "読めません。"))};
    }
    std::istream& in = file == "-" ? std::cin : opened;
    LayoutText out;
    char buffer[65536];
    // The last block is usually short: read then fails, yet gcount tells how many bytes arrived. A
    // file of 70000 bytes comes as 65536 and then 4464; testing read alone would drop those 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (auto problem = module::size_problem(out.text.size())) return {{}, problem->message};
    }
    // The loop ends alike at the end of the input and on a device error; bad() tells them apart,
    // so that half a layout is not passed on as a whole one.
    if (in.bad()) return {{}, std::string(text::translate("helvarin-module", "読めません。"))};
    return out;
}

// A figure as the plain output prints it: six significant digits.
std::string figure(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6g", value);
    return digits;
}

// printf and std::cout take turns here. Their lines stay in order because the standard streams are
// synchronised with C's stdio by default; sync_with_stdio(false) would break that.
void print_plain(const module::Layout& layout, const module::ArrayFigures& f,
                 const module::OperatingState& state,
                 const std::vector<helvarin::exact::CurvePoint>& curve) {
    auto point = [](std::string_view name, const module::PowerPoint& p) {
        // A string_view need not end in a null character, which %s relies on, hence the copy.
        std::printf("%s %.6g V, %.6g A, %.6g W\n", std::string(name).c_str(), p.V, p.I, p.P);
    };
    std::cout << "(" << module::current_convention() << ")\n";
    std::printf("Voc %.6g V\nIsc %.6g A\n", f.Voc, f.Isc);
    point(module::maximum_power_point_name(), f.mpp);
    for (std::size_t k = 0; k < f.maxima.size(); ++k) {
        point(text::arg(text::translate("helvarin-module", "極大 %1:"), {std::to_string(k + 1)}),
              f.maxima[k]);
    }
    point(module::operating_point_name(), state.point);
    std::cout << module::hot_spot_sentence(module::hot_spot(layout, state), figure) << "\n";
    for (std::size_t k = 0; k < state.bypass.size(); ++k) {
        if (!state.bypass[k].conducting) continue;
        // k numbers the diodes across the whole array; bypass_place turns it into string, module
        // and group, which are then counted from one for the reader.
        const module::Place p = module::counted_from_one(module::bypass_place(layout, k));
        std::cout << text::arg(
                         text::translate("helvarin-module",
                                         "導通中のバイパスダイオード: ストリング %1 モジュール %2 "
                                         "グループ %3, %4 A"),
                         {std::to_string(p.string), std::to_string(p.module),
                          std::to_string(p.index), figure(state.bypass[k].I)})
                  << "\n";
    }
    if (!curve.empty()) {
        std::printf("V,I\n");
        // Seventeen significant digits give back the same double when read again, unlike the six
        // of the figures above.
        for (const auto& p : curve) std::printf("%.17g,%.17g\n", p.V, p.I);
    }
}

int refuse(const std::string& field, std::string_view message) {
    std::cerr << "helvarin-module: " << field << ": " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    helvarin::cli::CommandFront front("helvarin-module", kUsage, kHelp);
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;
    const LayoutText layout = read_text(options.file);
    if (layout.problem) return refuse(options.file, *layout.problem);
    const module::LayoutReading reading = module::read_layout(layout.text);
    if (!reading.layout) return refuse(reading.problem.field, reading.problem.message);
    const module::ArraySolver solver(*reading.layout);
    const module::ArrayFigures figures = solver.figures();
    // The figures come first because the default operating point needs mpp.V, and the curve below
    // is given Voc.
    const module::OperatingState state =
        options.voltage   ? solver.state_at_voltage(*options.voltage)
        : options.current ? solver.state_at_current(*options.current)
                          : solver.state_at_voltage(figures.mpp.V);
    // A point out of the array's reach shows as a non-finite V or I. It has to stop here, since
    // JSON has no number for infinity or NaN.
    if (!std::isfinite(state.point.V) || !std::isfinite(state.point.I)) {
        return refuse(
            options.voltage ? "--operating-voltage" : "--operating-current",
            helvarin::text::translate("helvarin-module", "この動作点にはアレイが届きません。"));
    }
    const auto curve = options.points > 0 ? solver.curve(options.points, figures.Voc)
                                          : std::vector<helvarin::exact::CurvePoint>{};
    if (options.json) {
        std::cout << module::result_json(*reading.layout, figures, state, curve) << "\n";
    } else {
        print_plain(*reading.layout, figures, state, curve);
    }
    return 0;
}
