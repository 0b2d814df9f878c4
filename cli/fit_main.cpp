// helvarin-fit: the five parameters of the single-diode model fitted to measured I–V curves;
// several files are measurements of one cell and fit jointly, under one condition or translated
// to each file's light and temperature.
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
#include "common/std_compat.h"
#include "fit_json.h"
#include "conditions/conditions.h"
#include "fit/fit.h"
#include "fit/fit_session.h"
#include "fit/given_conditions.h"
#include "measurement/measurement.h"
#include "measurement/value_ranges.h"
#include "text/translate.h"

namespace {

namespace conditions = helvarin::conditions;
namespace fit = helvarin::fit;
namespace measurement = helvarin::measurement;
namespace text = helvarin::text;
using Json = nlohmann::ordered_json;

// CommandFront prints this on stderr after a usage error, and on stdout ahead of kHelp for --help.
constexpr const char* kUsage =
    "usage: helvarin-fit [--area S] [--cells N] [--sweep WHICH] [--reference-temperature T]\n"
    "                    [--material NAME | --band-gap EG --band-gap-slope S "
    "--jsc-coefficient ALPHA]\n"
    "                    [--json] [[--light G] [--temperature TC] FILE]...";

// The ranges and defaults are only told here. The checks are made by the problem functions that
// parse registers, so a change to a range or a default has to be repeated in this text.
constexpr const char* kHelp =
    "Fits the single-diode model (Jph, Jo, n, Rs, Rsh) to measured I-V curves.\n"
    "Several files are measurements of one cell: one joint fit.\n"
    "Text files of I-V tracers and spreadsheets, and ivcurves JSON files (every\n"
    "curve of one such file joins the fit).\n"
    "When the files differ in light or temperature, the fit gives the cell at\n"
    "1000 W/m2 and the reference temperature whose translations (De Soto) fit them all.\n\n"
    "  --area S         cell area [cm2], 1e-8 to 1e5 (default: the file header's,\n"
    "                   else 1)\n"
    "  --cells N        cells in series, 1 to 1000 (default 1, or the ivcurves file's)\n"
    "  --light G        light [W/m2], above 0 and at most 1e5, of the files that\n"
    "                   follow: right before a file it overrides the file's own, later\n"
    "                   files keep theirs (default 1000)\n"
    "  --temperature TC cell temperature [K], above 0 and at most 1000, of the files\n"
    "                   that follow, alike (default 300)\n"
    "  --reference-temperature T\n"
    "                   temperature [K] of the cell fitted across conditions\n"
    "                   (default 298.15)\n"
    "  --material NAME  silicon (default), gaas, cdte, cigs, perovskite or custom\n"
    "  --band-gap EG --band-gap-slope S --jsc-coefficient ALPHA\n"
    "                   the material's band gap [eV] at 298.15 K, its relative slope\n"
    "                   [1/K] and the photocurrent's relative coefficient [1/K]\n"
    "  --sweep WHICH    of a file sweeping up and back: forward, reverse or both\n"
    "                   (default both, fitted jointly)\n"
    "  --json           print one JSON object\n"
    "  --language L     en or ja: the language of messages and warnings (default:\n"
    "                   HELVARIN_LANGUAGE's, else ja)\n"
    "  --help           show this help      --version  show the version\n\n"
    "A file over 10 MB is refused unread. Curves of more than 5000 points in all are\n"
    "fitted from 5000 taken evenly from them, and the fit says so.\n\n"
    "Exit status: 0 after a fit, 1 when the data cannot be read or fitted, 2 for a "
    "usage error.\n";

// What the command line asked for. An empty optional means that the option was not given, which is
// passed on to the fit as such, while the plain members start at their defaults. The front holds
// pointers and references to these members while it parses, so the object must stay in place until
// then.
struct Options {
    std::optional<double> area;
    // Both lists are in command-line order, so first_file never falls from one entry to the next.
    std::vector<fit::ConditionOption> lights, temperatures;
    std::optional<int> cells;
    double reference_temperature = helvarin::quantities::kReferenceTemperature;
    // Kept beside the value because a user who types the default temperature must still see its
    // source reported as "option".
    bool reference_temperature_given = false;
    std::string material = conditions::kMaterials[0].name;
    std::optional<double> band_gap, band_gap_slope, jsc_coefficient;
    measurement::SweepChoice sweep = measurement::SweepChoice::Both;
    bool json = false;
    std::vector<std::string> files;
};

// The whole text must be one number: "1e3" gives 1000, while "5K", "+5", " 5" and an empty text
// give nothing, as std::from_chars skips no blanks and takes no plus sign. It does read "inf" and
// "nan", which is why the value is tested for being finite.
std::optional<double> finite_number(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> positive_number(const std::string& text) {
    const std::optional<double> value = finite_number(text);
    return value && *value > 0 ? value : std::nullopt;
}

// An option's value checked by the core's own range, so that a value the tool takes is one a
// file could state and the window take: the message names the value and the range.
std::optional<std::string> ranged(const std::string& text,
                                  std::optional<std::string> (*problem)(double),
                                  std::optional<double>& value) {
    value = finite_number(text);
    // The front puts the tool and the option before this, so "--area x" ends as "helvarin-fit:
    // --area wants a number, not 'x'".
    if (!value) return "wants a number, not '" + text + "'";
    if (auto why = problem(*value)) {
        // Cleared so that a number outside the range does not stay behind in the caller's target.
        value.reset();
        return text + ": " + *why;
    }
    return std::nullopt;
}

// The material's three numbers come together and override the named material.
std::optional<std::string> material_problem(const Options& o) {
    // Each has_value() adds 0 or 1, so 1 or 2 means an incomplete set.
    const int given = o.band_gap.has_value() + o.band_gap_slope.has_value() +
                      o.jsc_coefficient.has_value();
    if (given != 0 && given != 3) {
        return "--band-gap, --band-gap-slope and --jsc-coefficient go together";
    }
    if (given == 0 && o.material == conditions::kCustomMaterial) {
        return "--material custom wants --band-gap, --band-gap-slope and --jsc-coefficient";
    }
    return std::nullopt;
}

// Needs options that have passed material_problem. The band gap then stands for all three numbers,
// and without it the name is the default or one that --material has looked up, so the pointer can
// be followed.
conditions::MaterialValues material_values(const Options& o) {
    if (o.band_gap) return {*o.band_gap, *o.band_gap_slope, *o.jsc_coefficient};
    return conditions::find_material(o.material)->values;
}

// Registers the options, lets the front read the line, and then checks what only the whole line
// can show: that there is a file, that each condition has a file after it and that the material is
// complete. The registered lambdas refer to options and front, so both must outlive the parsing.
helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.flag("--json", options.json);
    const auto in_range = [](std::optional<std::string> (*problem)(double),
                             std::optional<double>& target) {
        // The function pointer is copied because the parameter is gone once in_range returns; the
        // target is a member of options and can be held by reference.
        return [problem, &target](const std::string& text) {
            return ranged(text, problem, target);
        };
    };
    const auto finite = [](std::optional<double>& target) {
        // The return type is spelled out because the branches return a string and a nullopt, from
        // which none can be deduced.
        return [&target](const std::string& text) -> std::optional<std::string> {
            target = finite_number(text);
            if (!target) return "wants a number, not '" + text + "'";
            return std::nullopt;
        };
    };
    // A condition applies to the files named after it: the operands read so far say where.
    const auto condition = [&front](std::optional<std::string> (*problem)(double),
                                    std::vector<fit::ConditionOption>& target) {
        return [&front, problem, &target](const std::string& text) -> std::optional<std::string> {
            std::optional<double> value;
            if (auto why = ranged(text, problem, value)) return why;
            // The number of operands so far is the index of the next file: "--light 500 a.csv
            // --light 800 b.csv" stores {0, 500} and {1, 800}.
            target.push_back({front.operands().size(), *value});
            return std::nullopt;
        };
    };
    front.option("--area", in_range(measurement::area_problem, options.area));
    front.option("--light", condition(conditions::light_problem, options.lights));
    front.option("--temperature", condition(conditions::temperature_problem, options.temperatures));
    front.option("--reference-temperature",
                 [&options](const std::string& text) -> std::optional<std::string> {
                     // Read into a local first, since the option itself is a plain double that
                     // keeps its default until a value has passed.
                     std::optional<double> value;
                     if (auto why = ranged(text, conditions::temperature_problem, value)) {
                         return why;
                     }
                     options.reference_temperature = *value;
                     options.reference_temperature_given = true;
                     return std::nullopt;
                 });
    front.option("--material", [&options](const std::string& text) -> std::optional<std::string> {
        // The custom name passes here without its numbers, which may still follow on the line;
        // material_problem asks for them at the end.
        if (text != conditions::kCustomMaterial && !conditions::find_material(text)) {
            return "wants one of " + conditions::material_names(", ") + ", not '" + text + "'";
        }
        options.material = text;
        return std::nullopt;
    });
    front.option("--band-gap", [&options](const std::string& text) -> std::optional<std::string> {
        options.band_gap = positive_number(text);
        if (!options.band_gap) return "wants a positive number, not '" + text + "'";
        return std::nullopt;
    });
    // Unlike the band gap, these two may be zero or negative, so any finite number will do.
    front.option("--band-gap-slope", finite(options.band_gap_slope));
    front.option("--jsc-coefficient", finite(options.jsc_coefficient));
    front.option("--cells", [&options](const std::string& text) -> std::optional<std::string> {
        std::optional<double> value;
        if (auto why = ranged(text, measurement::cells_problem, value)) return why;
        // Casting a double beyond the range of int is undefined, so the range check has to come
        // first.
        options.cells = static_cast<int>(*value);
        return std::nullopt;
    });
    front.option("--sweep", [&options](const std::string& text) -> std::optional<std::string> {
        if (text == "forward") {
            options.sweep = measurement::SweepChoice::Forward;
        } else if (text == "reverse") {
            options.sweep = measurement::SweepChoice::Reverse;
        } else if (text == "both") {
            options.sweep = measurement::SweepChoice::Both;
        } else {
            return "wants forward, reverse or both, not '" + text + "'";
        }
        return std::nullopt;
    });
    // Help and version leave here, before the checks below, so that they work without a file.
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    options.files = front.operands();
    // Must come before the next check: with no files, a --light stored at index 0 would equal the
    // file count and be blamed instead.
    if (options.files.empty()) return front.refuse("no measurement file given");
    for (const auto* given : {&options.lights, &options.temperatures}) {
        // An index equal to the file count lies past the last file: "a.csv --light 500" stores 1
        // with one file. The last entry has the highest index, so it alone needs testing.
        if (!given->empty() && given->back().first_file == options.files.size()) {
            return front.refuse(std::string(given == &options.lights ? "--light" : "--temperature") +
                                " after the last file applies to no file");
        }
    }
    if (const auto problem = material_problem(options)) return front.refuse(*problem);
    // The three numbers win over any name, so "--material gaas" given with them is reported as
    // custom.
    if (options.band_gap) options.material = conditions::kCustomMaterial;
    return Request::Run;
}

// A NaN error means there is none to show, and an empty unit adds no space. An n of 1.25 with
// error 0.031 prints as "n    1.25 ± 0.031".
void print_estimate(const char* name, const fit::Estimate& e, const char* unit) {
    std::printf("%-4s %.6g", name, e.value);
    if (!std::isnan(e.error)) std::printf(" ± %.2g", e.error);
    std::printf("%s%s\n", *unit != '\0' ? " " : "", unit);
}

// Puts the words of source_name into the user's language. Only the spelling links the two
// functions, and a word unknown here reads as the default.
std::string_view said(const std::string& source) {
    return source == "option" ? text::translate("helvarin-fit", "指定")
           : source == "file" ? text::translate("helvarin-fit", "ファイル")
                              : text::translate("helvarin-fit", "既定");
}

// Rounds to six significant digits and drops trailing zeros: 1000 gives "1000", 298.15 stays as it
// is and 0.00012345678 becomes "0.000123457".
std::string shortest(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", value);
    return digits;
}

// A file's light and temperature, of its first curve and how many others differ.
void print_file_conditions(const Json& file) {
    // The file must have at least one curve in the fit, because indexing an empty array through a
    // const Json is undefined.
    const Json& first = file["conditions"][0];
    std::cout << "  "
              << text::arg(text::translate("helvarin-fit", "光 %1 W/m² (%2), 温度 %3 K (%4)"),
                           {shortest(first["light"].get<double>()),
                            said(first["from"]["light"].get<std::string>()),
                            shortest(first["temperature"].get<double>()),
                            said(first["from"]["temperature"].get<std::string>())});
    int others = 0;
    for (const Json& c : file["conditions"]) {
        // The comparison adds 0 or 1, and the first curve never differs from itself: lights of
        // 1000, 800 and 800 at one temperature give 2.
        others += c["light"] != first["light"] || c["temperature"] != first["temperature"];
    }
    if (others > 0) {
        std::cout << " "
                  << text::translate("helvarin-fit", "ほか %n 本は別の条件", nullptr, others);
    }
    // The rms is a fraction, so 0.0123 prints as 1.23 %. Mixing printf with std::cout keeps its
    // order only while the two stay synchronized, as they are by default.
    std::printf(", RMS %.3g %% of |Isc|\n", 100 * file["rms"].get<double>());
}

// Takes the files and sources from the object fit_json built, so that both forms of output state
// the same counts and conditions. The keys must be spelled as they are there, since a missing key
// in a const Json is undefined and not reported.
void print_plain(const fit::Result& r, const Json& entries, const fit::CurveConditions& c,
                 const Json& from, const helvarin_fit_json::MaterialUsed& material) {
    for (const auto& file : entries) {
        std::cout << text::arg(text::translate("helvarin-fit", "%1: %2 点, %3"),
                               {file["name"].get<std::string>(),
                                std::to_string(file["points"].get<int>()),
                                file["format"].get<std::string>()})
                  << "\n";
        for (const auto& s : file["skipped"]) {
            std::cout << "  "
                      << text::arg(
                             text::translate("helvarin-fit", "%1 行目を読み飛ばしました: %2"),
                             {std::to_string(s["line"].get<int>()), s["text"].get<std::string>()})
                      << "\n";
        }
        // Without translation one condition holds for the whole fit, and the line with S and T
        // below states it.
        if (r.translated) print_file_conditions(file);
    }
    if (r.translated) {
        std::cout << text::arg(text::translate(
                                   "helvarin-fit",
                                   "基準のセル: 光 %1 W/m², 材料 %2 (Eg %3 eV, s %4 /K, α %5 /K)"),
                               {shortest(helvarin::quantities::kReferenceLight), material.name,
                                shortest(material.values.band_gap),
                                shortest(material.values.band_gap_slope),
                                shortest(material.values.jsc_coefficient)})
                  << "\n";
    }
    // A string_view need not end in a null byte, so each word is copied into a string for %s; the
    // copies live until printf returns.
    std::printf("S %g cm² (%s), T %g K (%s), %d cell%s in series (%s)\n", c.area,
                std::string(said(from["area"].get<std::string>())).c_str(), c.temperature,
                std::string(said(from["temperature"].get<std::string>())).c_str(), c.cells, c.cells == 1 ? "" : "s",
                std::string(said(from["cells"].get<std::string>())).c_str());
    print_estimate("Jph", r.inputs.Jph, "A/cm²");
    print_estimate("Jo", r.inputs.Jo, "A/cm²");
    print_estimate("n", r.inputs.n, "");
    print_estimate("Rs", r.inputs.Rs, "Ω");
    print_estimate("Rsh", r.inputs.Rsh, "Ω");
    // These three go without their errors here, while the JSON object carries them.
    std::printf("IL %.6g A, I0 %.6g A, a %.6g V\n", r.IL.value, r.I0.value, r.a.value);
    std::printf("RMS residual %.3g %% of |Isc|\n", 100 * r.rms);
    for (const auto& w : r.warnings)
        std::cout << text::arg(text::translate("helvarin-fit", "注意: %1"), {w}) << "\n";
}

// With --json a refusal goes to stdout, so that a reader finds one object there after a fit and
// after a refusal alike. Usage errors do not pass through here: the front reports them on stderr
// with status 2, even with --json.
int refuse(const Options& options, const std::string& code, const std::string& message) {
    if (options.json) {
        std::cout << helvarin_fit_json::refusal_json(code, message)
                         .dump(-1, ' ', false, Json::error_handler_t::replace)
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
    // answer gives nothing for Run and an exit status for the other requests, so only a command
    // line that passed every check goes on.
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;
    try {
        // Made once for both the fit and the report, so that the numbers printed are the ones the
        // fit was given.
        const helvarin_fit_json::MaterialUsed material{options.material, material_values(options)};
        const fit::GivenSession s =
            fit::fit_given({.files = options.files,
                            .area = options.area,
                            .cells = options.cells,
                            .lights = options.lights,
                            .temperatures = options.temperatures,
                            .sweep = options.sweep,
                            .reference_temperature = options.reference_temperature,
                            .material_name = material.name,
                            .material = material.values});
        // Built in both modes, because print_plain reads its entries and sources from it too.
        const Json fitted =
            helvarin_fit_json::fit_json(s, options.reference_temperature_given, material);
        if (options.json) {
            // File names and skipped lines can hold bytes that are not UTF-8, on which dump would
            // throw without the replace handler.
            std::cout << fitted.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
        } else {
            print_plain(s.fit.result, fitted["files"], s.fit.conditions, fitted["conditions"]["from"],
                        material);
        }
    } catch (const measurement::EMeasurementError& e) {
        // A measurement error brings its own code, while refusals by the fit share "fit-refused";
        // both end with status 1.
        return refuse(options, e.Code, e.Message);
    } catch (const fit::Refusal& e) {
        return refuse(options, "fit-refused", e.Message);
    }
    return 0;
}
