// helvarin-fit: the five parameters of the single-diode model fitted to measured I–V curves;
// several files are repeated measurements of one cell and fit jointly.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "command_front.h"
#include "fit/fit.h"
#include "measurement/measurement.h"
#include "measurement/measurement_file.h"

namespace {

namespace fit = helvarin::fit;
namespace measurement = helvarin::measurement;
using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: helvarin-fit [--area S] [--temperature T] [--cells N] [--sweep WHICH] [--json] "
    "FILE...";

constexpr const char* kHelp =
    "Fits the single-diode model (Jph, Jo, n, Rs, Rsh) to measured I-V curves.\n"
    "Several files are repeated measurements of one cell: one joint fit.\n"
    "Text files of I-V tracers and spreadsheets, and ivcurves JSON files (every\n"
    "curve of one such file joins the fit).\n\n"
    "  --area S         cell area [cm2] (default: the file header's, else 1)\n"
    "  --temperature T  cell temperature [K] (default: the file's, else 300)\n"
    "  --cells N        cells in series (default 1, or the ivcurves file's)\n"
    "  --sweep WHICH    of a file sweeping up and back: forward, reverse or both\n"
    "                   (default both, fitted jointly)\n"
    "  --json           print one JSON object\n"
    "  --help           show this help      --version  show the version\n\n"
    "Exit status: 0 after a fit, 1 when the data cannot be read or fitted, 2 for a "
    "usage error.\n";

struct Options {
    std::optional<double> area;
    std::optional<double> temperature;
    std::optional<int> cells;
    measurement::Sweep sweep = measurement::Sweep::Both;
    bool json = false;
    std::vector<std::string> files;
};

std::optional<double> positive_number(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.flag("--json", options.json);
    const auto positive = [](std::optional<double>& target) {
        return [&target](const std::string& text) -> std::optional<std::string> {
            target = positive_number(text);
            if (!target) return "wants a positive number, not '" + text + "'";
            return std::nullopt;
        };
    };
    front.option("--area", positive(options.area));
    front.option("--temperature", positive(options.temperature));
    front.option("--cells", [&options](const std::string& text) -> std::optional<std::string> {
        const std::optional<double> value = positive_number(text);
        if (!value || *value != std::floor(*value)) {
            return "wants a positive whole number, not '" + text + "'";
        }
        options.cells = static_cast<int>(*value);
        return std::nullopt;
    });
    front.option("--sweep", [&options](const std::string& text) -> std::optional<std::string> {
        if (text == "forward") {
            options.sweep = measurement::Sweep::Forward;
        } else if (text == "reverse") {
            options.sweep = measurement::Sweep::Reverse;
        } else if (text == "both") {
            options.sweep = measurement::Sweep::Both;
        } else {
            return "wants forward, reverse or both, not '" + text + "'";
        }
        return std::nullopt;
    });
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    options.files = front.operands();
    if (options.files.empty()) return front.refuse("no measurement file given");
    return Request::Run;
}

// What was read from the files, with what they say of the cell.
struct Measurements {
    std::vector<fit::Curve> curves;
    Json files = Json::array();
    std::optional<double> area, temperature;
    std::optional<int> cells;
    bool two_sweeps = false;  // the curves are the two sweeps of one file
};

fit::Curve curve_of(const std::vector<measurement::MeasuredPoint>& points) {
    fit::Curve curve;
    for (const auto& p : points) curve.push_back({p.V, p.I});
    return curve;
}

Measurements read_files(const Options& options) {
    Measurements m;
    for (const std::string& name : options.files) {
        const auto file = measurement::read_measurement_source(name, options.area);
        Json entry = {{"name", name}, {"curves", 0}, {"points", 0}};
        entry["format"] = file.description;
        entry["skipped"] = Json::array();
        for (const auto& curve : file.curves) {
            for (const auto& points : measurement::sweep_curves(curve, options.sweep)) {
                m.curves.push_back(curve_of(points));
                entry["curves"] = entry["curves"].get<int>() + 1;
                entry["points"] = entry["points"].get<int>() + static_cast<int>(points.size());
            }
            for (const auto& s : curve.skipped) {
                entry["skipped"].push_back({{"line", s.line}, {"text", s.text}});
            }
        }
        if (file.area) m.area = file.area;
        if (file.temperature) m.temperature = file.temperature;
        if (file.cells) m.cells = file.cells;
        m.two_sweeps = options.files.size() == 1 && !file.ivcurves && m.curves.size() == 2;
        m.files.push_back(std::move(entry));
    }
    return m;
}

// Where each condition came from: "option", "file" or "default".
struct Sources {
    const char *area, *temperature, *cells;
};

template <typename T>
T chosen(const std::optional<T>& option, const std::optional<T>& file, T fallback,
         const char*& source) {
    source = option ? "option" : file ? "file" : "default";
    return option ? *option : file.value_or(fallback);
}

Json estimate(const fit::Estimate& e) { return {{"value", e.value}, {"error", e.error}}; }

Json result_json(const fit::Result& r, const Measurements& m, const fit::Conditions& c,
                 const Sources& from) {
    Json out;
    out["files"] = m.files;
    out["conditions"] = {{"area", c.area},
                         {"temperature", c.temperature},
                         {"cells", c.cells},
                         {"from",
                          {{"area", from.area},
                           {"temperature", from.temperature},
                           {"cells", from.cells}}}};
    out["inputs"] = {{"Jph", estimate(r.inputs.Jph)},
                     {"Jo", estimate(r.inputs.Jo)},
                     {"n", estimate(r.inputs.n)},
                     {"Rs", estimate(r.inputs.Rs)},
                     {"Rsh", estimate(r.inputs.Rsh)}};
    out["physical"] = {{"IL", estimate(r.IL)},
                       {"I0", estimate(r.I0)},
                       {"Rs", estimate(r.Rs)},
                       {"Rsh", estimate(r.Rsh)},
                       {"a", estimate(r.a)}};
    out["rms"] = r.rms;
    out["iterations"] = r.iterations;
    out["warnings"] = r.warnings;
    out["error"] = nullptr;
    return out;
}

void print_estimate(const char* name, const fit::Estimate& e, const char* unit) {
    std::printf("%-4s %.6g", name, e.value);
    if (!std::isnan(e.error)) std::printf(" ± %.2g", e.error);
    std::printf("%s%s\n", *unit != '\0' ? " " : "", unit);
}

const char* said(const char* source) {
    return std::string(source) == "option" ? "指定" : std::string(source) == "file" ? "ファイル"
                                                                                    : "既定";
}

void print_plain(const fit::Result& r, const Measurements& m, const fit::Conditions& c,
                 const Sources& from) {
    for (const auto& file : m.files) {
        std::cout << file["name"].get<std::string>() << ": " << file["points"].get<int>() << " 点, "
                  << file["format"].get<std::string>() << "\n";
        for (const auto& s : file["skipped"]) {
            std::cout << "  " << s["line"].get<int>()
                      << " 行目を読み飛ばしました: " << s["text"].get<std::string>() << "\n";
        }
    }
    std::printf("S %g cm² (%s), T %g K (%s), %d cell%s in series (%s)\n", c.area, said(from.area),
                c.temperature, said(from.temperature), c.cells, c.cells == 1 ? "" : "s",
                said(from.cells));
    print_estimate("Jph", r.inputs.Jph, "A/cm²");
    print_estimate("Jo", r.inputs.Jo, "A/cm²");
    print_estimate("n", r.inputs.n, "");
    print_estimate("Rs", r.inputs.Rs, "Ω");
    print_estimate("Rsh", r.inputs.Rsh, "Ω");
    std::printf("IL %.6g A, I0 %.6g A, a %.6g V\n", r.IL.value, r.I0.value, r.a.value);
    std::printf("RMS residual %.3g %% of |Isc|\n", 100 * r.rms);
    for (const auto& w : r.warnings) std::cout << "注意: " << w << "\n";
}

int refuse(const Options& options, const std::string& code, const std::string& message) {
    if (options.json) {
        std::cout << Json{{"error", {{"code", code}, {"message", message}}}}.dump(
                         -1, ' ', false, Json::error_handler_t::replace)
                  << "\n";
    } else {
        std::cerr << "helvarin-fit: " << message << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    helvarin::cli::CommandFront front("helvarin-fit", kUsage, kHelp);
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;
    try {
        const Measurements m = read_files(options);
        Sources from{};
        const fit::Conditions conditions{
            chosen(options.area, m.area, 1.0, from.area),
            chosen(options.temperature, m.temperature, 300.0, from.temperature),
            chosen(options.cells, m.cells, 1, from.cells)};
        fit::Result result = fit::fit_curves(m.curves, conditions);
        if (m.two_sweeps) {
            if (auto w = fit::hysteresis_warning(result)) result.warnings.push_back(*w);
        }
        if (options.json) {
            std::cout << result_json(result, m, conditions, from)
                             .dump(-1, ' ', false, Json::error_handler_t::replace)
                      << "\n";
        } else {
            print_plain(result, m, conditions, from);
        }
    } catch (const measurement::EMeasurementError& e) {
        return refuse(options, e.Code, e.Message);
    } catch (const fit::Refusal& e) {
        return refuse(options, "fit-refused", e.what());
    }
    return 0;
}
