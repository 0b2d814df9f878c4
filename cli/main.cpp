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

#include "cell_conditions.h"
#include "classic/number_text.h"
#include "classic/run.h"
#include "command_front.h"
#include "common/exceptions.h"
#include "common/std_compat.h"
#include "exact_column.h"
#include "many_runs.h"
#include "notebook/sweep.h"
#include "run_json.h"
#include "run_record.h"

namespace {

using helvarin_scan::box_name;
using helvarin_scan::Point;
using helvarin_scan::RunRecord;

// The options spelled here are typed by hand, not derived from the registrations in parse(), so a
// new or renamed option has to be changed in both places.
constexpr const char* kUsage =
    "usage: helvarin-scan [--exhaustive] [--json] [--points] [--exact] [CONDITIONS] [--] S Jph Rs "
    "Rsh Jo n T\n"
    "       helvarin-scan --sweep PARAM=FROM:TO:STEPS[:log] [--exact | --exact-only] [--json] "
    "[CONDITIONS] [--] S Jph Rs Rsh Jo n T\n"
    "       helvarin-scan --batch FILE [--exact | --exact-only] [CONDITIONS]\n"
    "CONDITIONS: [--light G] [--cell-temperature TC] [--material NAME | --band-gap EG "
    "--band-gap-slope S --jsc-coefficient ALPHA]";

// Has to be kept in step with the code by hand: the options of parse(), the figure lines of
// print_plain and the exit statuses of main() are described here as plain text. --language, --help
// and --version are described too, though parse() registers none of them itself.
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
    "                step one of S, Jph, Rs, Rsh, Jo, n, T, light, temperature in\n"
    "                STEPS values from FROM to TO (both included), equally or\n"
    "                logarithmically spaced, and print a table, or with --json one\n"
    "                array of run objects\n"
    "  --batch FILE  run each line of FILE (seven values, CSV or blank-separated,\n"
    "                then optionally the light and the cell temperature; - for\n"
    "                standard input) and print one JSON object per line\n"
    "  --exact-only  with --sweep or --batch: the exact figures alone, without the grid\n\n"
    "The seven values describe the cell at 1000 W/m2 and its temperature T. These\n"
    "translate it to other conditions (De Soto) and run the translated cell, its\n"
    "Eta reckoned against the light it gets (G/1000 x 100 mW/cm2):\n"
    "  --light G               light [W/m2], default 1000\n"
    "  --cell-temperature TC   cell temperature [K], default T\n"
    "  --material NAME         silicon (default), gaas, cdte, cigs, perovskite\n"
    "  --band-gap EG --band-gap-slope S --jsc-coefficient ALPHA\n"
    "                          a custom material: band gap [eV] at 298.15 K, its\n"
    "                          relative slope [1/K], the photocurrent's relative\n"
    "                          temperature coefficient [1/K]\n"
    "  --language L  en or ja: the language of messages and reasons (default:\n"
    "                HELVARIN_LANGUAGE's, else ja)\n"
    "  --help        show this help      --version  show the version\n\n"
    "Sweeps and batches run on every core.\n\n"
    "Exit status: 0 after runs that ended normally (undetermined figures included),\n"
    "1 after a fault or a bad batch line, 2 for a usage error.\n";

// What parse() hands to main(). The combinations are checked there and later code relies on them:
// exact_only comes only with sweep or batch and without exact or exhaustive, points only without
// sweep and batch, and sweep and batch exclude each other.
struct Options {
    bool exhaustive = false;
    bool json = false;
    bool points = false;
    bool exact = false;
    bool exact_only = false;
    // Holds numbers already read, not typed text; its given flag decides whether the single run is
    // translated at all.
    helvarin_scan::ConditionOptions conditions;
    std::optional<std::string> sweep;
    std::optional<std::string> batch;
    // The seven values as typed, not yet read as numbers. With --batch they keep their initial
    // contents, because the cells come from the batch lines.
    helvarin::quantities::ParameterTexts texts;
};

// The conditions' options as typed.
struct ConditionTexts {
    // No value means the option was not typed, which take_conditions has to tell apart from an
    // option typed with its default value.
    std::optional<std::string> light, temperature, material, band_gap, band_gap_slope,
        jsc_coefficient;
};

// The number an option's text stands for, read as the input boxes read numbers.
std::optional<std::string> read_option(const std::optional<std::string>& text, const char* option,
                                       std::optional<double>& value) {
    // As in the other checks here, nullopt is the good answer and a string is the complaint. An
    // option that was not typed leaves value as it was.
    if (!text) return std::nullopt;
    try {
        // read_parameter throws on text it cannot read; turning that into a message here lets
        // parse() refuse it as a usage error before any run starts.
        value = helvarin::classic::read_parameter(*text);
        return std::nullopt;
    } catch (const helvarin::common::Exception&) {
        return std::string(option) + " wants a number, got '" + *text + "'";
    }
}

// The conditions and material the options ask for, or why they cannot be taken.
std::optional<std::string> take_conditions(const ConditionTexts& texts,
                                           helvarin_scan::ConditionOptions& out) {
    namespace conditions = helvarin::conditions;
    // Kept apart from out until all three are known to be present, so a partly given custom
    // material never reaches out.values.
    std::optional<double> band_gap, slope, coefficient;
    // The braced list makes all five reads, left to right, before the loop body runs once. With
    // two unreadable options the one earlier in this list is reported.
    for (const auto& problem :
         {read_option(texts.light, "--light", out.light),
          read_option(texts.temperature, "--cell-temperature", out.temperature),
          read_option(texts.band_gap, "--band-gap", band_gap),
          read_option(texts.band_gap_slope, "--band-gap-slope", slope),
          read_option(texts.jsc_coefficient, "--jsc-coefficient", coefficient)}) {
        if (problem) return problem;
    }
    // Each has_value() adds 0 or 1: --band-gap with --band-gap-slope alone gives 2 and is refused,
    // 0 means no custom material and 3 a complete one.
    const int custom = band_gap.has_value() + slope.has_value() + coefficient.has_value();
    if (custom != 0 && custom != 3) {
        return "--band-gap, --band-gap-slope and --jsc-coefficient go together";
    }
    // --material custom does not count as named, so it may accompany the three numbers, while
    // --material gaas beside them is refused.
    const bool named = texts.material && *texts.material != conditions::kCustomMaterial;
    if (custom == 3 && named) {
        return "--material " + *texts.material + " and --band-gap do not go together";
    }
    // The three optionals may be dereferenced only because custom is 3. When neither branch is
    // taken, out keeps the material and values it came with.
    if (custom == 3) {
        out.material = conditions::kCustomMaterial;
        out.values = {*band_gap, *slope, *coefficient};
    } else if (texts.material) {
        const conditions::Material* material = conditions::find_material(*texts.material);
        // custom gets its own message: it reaches this point only without its three numbers, and a
        // list of known names would not tell the user what is lacking.
        if (material == nullptr) {
            return *texts.material == conditions::kCustomMaterial
                       ? std::string(
                             "--material custom wants --band-gap, --band-gap-slope and "
                             "--jsc-coefficient")
                       : "unknown material '" + *texts.material +
                             "': " + conditions::material_names(" or ");
        }
        out.material = material->name;
        out.values = material->values;
    }
    // Set by the typing of an option, not by its value: --light 1000 counts as given although the
    // help names 1000 as the default, so that run is translated and its conditions are printed.
    out.given = out.light || out.temperature || texts.material || custom == 3;
    if (!out.given) return std::nullopt;
    // The seven values have not been looked at yet, so the cell's T is unknown here. The reference
    // light and temperature fill in for what was not typed, which gives conditions_problem a
    // complete pair to judge.
    const conditions::Conditions probe{
        out.light.value_or(helvarin::quantities::kReferenceLight),
        out.temperature.value_or(helvarin::quantities::kReferenceTemperature)};
    return conditions::conditions_problem(probe, out.values);
}

// Registers the options, lets front read the arguments, then checks how they combine. options is
// complete only when the answer is Request::Run; after any other answer it may be half filled.
helvarin::cli::Request parse(int argc, char** argv, helvarin::cli::CommandFront& front,
                             Options& options) {
    using helvarin::cli::Request;
    front.flag("--exhaustive", options.exhaustive);
    front.flag("--json", options.json);
    front.flag("--points", options.points);
    front.flag("--exact", options.exact);
    // Builds a handler that stores an option's text unread and reports no problem. The handler
    // holds a reference, so its target has to live until front.parse has run.
    const auto keep = [](std::optional<std::string>& target) {
        return [&target](const std::string& value) -> std::optional<std::string> {
            target = value;
            return std::nullopt;
        };
    };
    front.option("--sweep", keep(options.sweep));
    front.option("--batch", keep(options.batch));
    front.flag("--exact-only", options.exact_only);
    // Local to this call, while front lives on in main(). The handlers below refer to these
    // fields, so front must not parse again once this function has returned.
    ConditionTexts conditions;
    front.option("--light", keep(conditions.light));
    front.option("--cell-temperature", keep(conditions.temperature));
    front.option("--material", keep(conditions.material));
    front.option("--band-gap", keep(conditions.band_gap));
    front.option("--band-gap-slope", keep(conditions.band_gap_slope));
    front.option("--jsc-coefficient", keep(conditions.jsc_coefficient));
    front.accept_negative_operands();
    // Has to follow all the registrations. Any answer but Run returns at once, so the checks below
    // apply only when a run is really wanted.
    if (const Request request = front.parse(argc, argv); request != Request::Run) return request;
    if (const auto problem = take_conditions(conditions, options.conditions)) {
        return front.refuse(*problem);
    }
    // main() makes a single run when neither is set, and that path does not look at exact_only;
    // without this check the option would be dropped silently.
    if (options.exact_only && !options.sweep && !options.batch) {
        return front.refuse("--exact-only goes with --sweep or --batch");
    }
    if (options.exact_only && (options.exact || options.exhaustive)) {
        return front.refuse("--exact-only runs no grid: it goes without --exact and --exhaustive");
    }
    // Sweeps and batches ask record_run for no points, so the option would have no effect there.
    if ((options.sweep || options.batch) && options.points) {
        return front.refuse("--points makes one run only");
    }
    if (options.sweep && options.batch)
        return front.refuse("--sweep and --batch do not go together");
    const std::vector<std::string>& values = front.operands();
    // With --batch the cells come from the file, so values typed beside it are refused rather than
    // ignored.
    const std::size_t expected = options.batch ? 0 : options.texts.size();
    if (values.size() != expected) {
        return front.refuse("expected " + std::to_string(expected) + " values, got " +
                            std::to_string(values.size()));
    }
    // Stays within options.texts only because the count was checked just above; with --batch there
    // is nothing to copy.
    std::copy(values.begin(), values.end(), options.texts.begin());
    return Request::Run;
}

// Machine-readable numbers always use ".", whatever the locale; std::to_chars ignores it.
std::string c_number(double value) {
    // 17 significant digits read back as the same double: 0.1 is written as 0.10000000000000001. A
    // longest case such as -2.2250738585072014e-308 has 24 characters, so the buffer suffices and
    // the error code is not looked at.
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
    if (!figure) return helvarin::quantities::kUndeterminedText;
    char digits[32];
    // Six significant digits, so 0.6123456 becomes 0.612346. to_chars writes "." in every locale,
    // hence the exchange below, which gives 0,612346 where the separator is a comma; a text
    // without a point, such as 25, stays as it is.
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, *figure, std::chars_format::general, 6);
    std::string text(digits, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, helvarin::classic::decimal_separator());
    }
    return text;
}

void print_plain(const RunRecord& r, bool with_exact) {
    std::optional<helvarin_scan::ExactColumn> exact;
    if (with_exact && r.parameters_read) exact = helvarin_scan::exact_column(r.state, r.light);
    // When the exact solution reports outside, there is no second column at all; its text is
    // printed as the last line instead.
    const bool column = exact && !exact->outside;
    for (int i = 0; i < helvarin::quantities::kResultBoxes; ++i) {
        const char* unit = helvarin::quantities::kFigureQuantities[i].unit;
        const bool has_unit = *unit != '\0';
        std::cout << box_name(i) << " " << r.boxes[i];
        // The undetermined mark takes no unit. The second column decides this for itself, so an
        // exact value can show its unit beside a mark from the grid.
        if (has_unit && r.boxes[i] != helvarin::quantities::kUndeterminedText)
            std::cout << " " << unit;
        if (column) {
            const std::string text = exact_text(exact->figures[i]);
            std::cout << "\t" << text;
            if (has_unit && exact->figures[i]) std::cout << " " << unit;
        }
        std::cout << "\n";
    }
    for (const helvarin::classic::UndeterminedFigure& figure : r.result.undetermined) {
        std::cout << box_name(static_cast<int>(figure.box)) << ": " << figure.reason << "\n";
    }
    if (exact && exact->outside) std::cout << "exact: " << *exact->outside << "\n";
}

// The conditions and the translated inputs the run was made with, in front of its figures.
void print_conditions(const helvarin::conditions::TranslatedCell& cell) {
    // Without a precision to_chars writes the shortest text that reads back as the same double:
    // 298.15 stays 298.15 and 1000 stays 1000.
    const auto shortest = [](double value) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    const helvarin::conditions::RunConditions& c = cell.conditions;
    std::cout << "conditions " << shortest(c.at.light) << " W/m² " << shortest(c.at.temperature)
              << " K " << c.material << "\n";
    std::cout << "inputs";
    for (const std::string& text : cell.texts) std::cout << " " << text;
    std::cout << "\n";
}

// --json goes before --points, which then only sets an option of the JSON object. The CSV form
// leaves out conditions and inputs, so that a reader finds nothing but the table. translated is
// null when the typed values were run as they are.
void report(const RunRecord& r, const Options& options,
            const helvarin::conditions::TranslatedCell* translated) {
    if (options.json) {
        const helvarin_scan::JsonOptions json{.points = options.points, .exact = options.exact};
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        if (translated) {
            object["conditions"] = helvarin_scan::conditions_json(translated->conditions);
            nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
            for (int k = 0; k < helvarin::quantities::kInputs; ++k) {
                // These are the translated values the run was made with, not the ones typed.
                inputs[helvarin::quantities::kInputQuantities[k].name] = translated->texts[k];
            }
            object["inputs"] = inputs;
        }
        const nlohmann::ordered_json run = helvarin_scan::run_json(r, json);
        // Copied key by key so that the run's members stand at the top level. ordered_json keeps
        // the order of insertion, which puts conditions and inputs in front.
        for (const auto& [key, value] : run.items()) object[key] = value;
        helvarin::cli::print_json(std::cout, object);
    } else if (options.points) {
        print_points(r);
    } else {
        if (translated) print_conditions(*translated);
        print_plain(r, options.exact);
    }
    // Goes to stderr so that figures or CSV on stdout are not mixed with the message.
    if (r.error && !options.json) std::cerr << r.error->displayed << "\n";
}

// Needs sweep or batch to be set, since the sweep text is dereferenced as soon as batch is ruled
// out. options.json reaches only the sweep; a batch prints JSON objects with or without it.
int run_many(const Options& options, const helvarin::cli::CommandFront& front,
             helvarin::classic::ScanMethod method) {
    const helvarin_scan::ManyRuns runs{.json = {.exact = options.exact},
                                       .method = method,
                                       .exact_only = options.exact_only,
                                       .conditions = options.conditions};
    if (options.batch) {
        // Tested before the file is opened, so a file really named "-" has to be given with a
        // path, such as ./-.
        if (*options.batch == "-") return helvarin_scan::print_batch(std::cin, runs, std::cout);
        std::ifstream file(*options.batch);
        if (!file) {
            front.complain("cannot read " + *options.batch);
            return helvarin::cli::kUsageError;
        }
        return helvarin_scan::print_batch(file, runs, std::cout);
    }
    // The checks go from the text's form to the sweep itself and then to the cells it leads to.
    // print_sweep runs its cells without looking at their problem member, so it relies on all
    // three having passed.
    const auto sweep = helvarin::notebook::parse_sweep(*options.sweep);
    if (!sweep) {
        front.complain(
            "--sweep wants PARAM=FROM:TO:STEPS[:log], PARAM one of S, Jph, Rs, Rsh, Jo, "
            "n, T, light, temperature");
        return helvarin::cli::kUsageError;
    }
    if (const auto problem = helvarin::notebook::sweep_problem(*sweep)) {
        front.complain(*problem);
        return helvarin::cli::kUsageError;
    }
    if (const auto problem = helvarin::notebook::sweep_cells_problem(
            options.texts, *sweep, options.conditions.run_conditions())) {
        front.complain(*problem);
        return helvarin::cli::kUsageError;
    }
    return helvarin_scan::print_sweep(*sweep, options.texts, options.json, runs, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    // A program starts in the "C" locale; this takes the one of the environment. It comes first
    // because parse() already reads the numbers of the condition options.
    std::setlocale(LC_ALL, "");
    Options options;
    helvarin::cli::CommandFront front("helvarin-scan", kUsage, kHelp);
    // A status means there is nothing to run, and it becomes the exit status; no value lets the
    // run go on.
    if (const auto status = front.answer(parse(argc, argv, front, options))) return *status;

    const auto method = options.exhaustive ? helvarin::classic::ScanMethod::Exhaustive
                                           : helvarin::classic::ScanMethod::Fast;
    // Leaves before the translation below, because sweeps and batches translate each cell for
    // themselves.
    if (options.sweep || options.batch) return run_many(options, front, method);
    std::optional<helvarin::conditions::TranslatedCell> translated;
    // Without condition options the typed texts go to the run untouched and translated stays
    // empty, which also keeps conditions and inputs out of the report.
    if (options.conditions.given) {
        translated = helvarin::conditions::translated_cell(options.texts,
                                                           options.conditions.run_conditions());
        if (translated->problem) {
            front.complain(*translated->problem);
            return helvarin::cli::kUsageError;
        }
    }
    // Eta is reckoned against this light, so it has to be the translated cell's own: by the help's
    // formula, --light 500 means 50 mW/cm2.
    const double light =
        translated ? translated->conditions.at.light : helvarin::quantities::kReferenceLight;
    const RunRecord record =
        helvarin_scan::record_run(translated ? translated->texts : options.texts,
                                  {.method = method, .light = light}, options.points);
    report(record, options, translated ? &*translated : nullptr);
    // Only a fault gives 1; undetermined figures alone leave the status at 0.
    return record.error ? 1 : 0;
}
