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
#include "measurement/ivcurves.h"
#include "measurement/measurement.h"

namespace {

namespace fit = helvarin::fit;
namespace measurement = helvarin::measurement;
using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: helvarin-fit [--area S] [--temperature T] [--cells N] [--json] FILE...";

constexpr const char* kHelp =
    "Fits the single-diode model (Jph, Jo, n, Rs, Rsh) to measured I-V curves.\n"
    "Several files are repeated measurements of one cell: one joint fit.\n"
    "Text files of I-V tracers and spreadsheets, and ivcurves JSON files (every\n"
    "curve of one such file joins the fit).\n\n"
    "  --area S         cell area [cm2] (default 1; needed for current densities)\n"
    "  --temperature T  cell temperature [K] (default 300, or the ivcurves file's)\n"
    "  --cells N        cells in series (default 1, or the ivcurves file's)\n"
    "  --json           print one JSON object\n"
    "  --help           show this help      --version  show the version\n\n"
    "Exit status: 0 after a fit, 1 when the data cannot be read or fitted, 2 for a "
    "usage error.\n";

struct Options {
    std::optional<double> area;
    std::optional<double> temperature;
    std::optional<int> cells;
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
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    options.files = front.operands();
    if (options.files.empty()) return front.refuse("no measurement file given");
    return Request::Run;
}

// What was read from the files, with what the ivcurves files say of their modules.
struct Measurements {
    std::vector<fit::Curve> curves;
    Json files = Json::array();
    std::optional<double> temperature;
    std::optional<int> cells;
};

fit::Curve curve_of(const std::vector<measurement::MeasuredPoint>& points) {
    fit::Curve curve;
    for (const auto& p : points) curve.push_back({p.V, p.I});
    return curve;
}

Measurements read_files(const Options& options) {
    Measurements m;
    for (const std::string& name : options.files) {
        Json file = {{"name", name}};
        if (std::filesystem::path(name).extension() == ".json") {
            const auto curves = measurement::read_ivcurves_file(name);
            int points = 0;
            for (const auto& c : curves) {
                m.curves.push_back(curve_of(c.points));
                points += static_cast<int>(c.points.size());
                if (c.temperature) m.temperature = c.temperature;
                m.cells = c.cells_in_series;
            }
            file["curves"] = curves.size();
            file["points"] = points;
            file["format"] = "ivcurves JSON";
            file["skipped"] = Json::array();
        } else {
            const auto curve = measurement::read_measurement_file(name, options.area);
            m.curves.push_back(curve_of(curve.points));
            file["curves"] = 1;
            file["points"] = curve.points.size();
            file["format"] = measurement::describe_format(curve.format);
            file["skipped"] = Json::array();
            for (const auto& s : curve.skipped) {
                file["skipped"].push_back({{"line", s.line}, {"text", s.text}});
            }
        }
        m.files.push_back(std::move(file));
    }
    return m;
}

Json estimate(const fit::Estimate& e) { return {{"value", e.value}, {"error", e.error}}; }

Json result_json(const fit::Result& r, const Measurements& m, const fit::Conditions& c) {
    Json out;
    out["files"] = m.files;
    out["conditions"] = {{"area", c.area}, {"temperature", c.temperature}, {"cells", c.cells}};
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

void print_plain(const fit::Result& r, const Measurements& m, const fit::Conditions& c) {
    for (const auto& file : m.files) {
        std::cout << file["name"].get<std::string>() << ": " << file["points"].get<int>() << " 点, "
                  << file["format"].get<std::string>() << "\n";
        for (const auto& s : file["skipped"]) {
            std::cout << "  " << s["line"].get<int>()
                      << " 行目を読み飛ばしました: " << s["text"].get<std::string>() << "\n";
        }
    }
    std::printf("S %g cm², T %g K, %d cell%s in series\n", c.area, c.temperature, c.cells,
                c.cells == 1 ? "" : "s");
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
        const fit::Conditions conditions{options.area.value_or(1),
                                         options.temperature.value_or(m.temperature.value_or(300)),
                                         options.cells.value_or(m.cells.value_or(1))};
        const fit::Result result = fit::fit_curves(m.curves, conditions);
        if (options.json) {
            std::cout << result_json(result, m, conditions)
                             .dump(-1, ' ', false, Json::error_handler_t::replace)
                      << "\n";
        } else {
            print_plain(result, m, conditions);
        }
    } catch (const measurement::EMeasurementError& e) {
        return refuse(options, e.Code, e.Message);
    } catch (const fit::Refusal& e) {
        return refuse(options, "fit-refused", e.what());
    }
    return 0;
}
