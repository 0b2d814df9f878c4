/*
 * Decides which value of a condition a fit uses when the file, the user and the program's default
 * may each offer one, and words the reasons when a statement of the file cannot be used.
 * check_stated and conflicting produce those reasons while a file is read; choose_condition later
 * weighs them against the user's values and either warns or refuses. The small helpers supply the
 * translated name, unit and request for each kind of condition, with the cell count as the case
 * left after their switches.
 */
#include "measurement/stated_values.h"

#include <algorithm>
#include <cstdio>

#include "conditions/conditions.h"
#include "measurement/measurement.h"
#include "measurement/value_ranges.h"
#include "text/translate.h"

namespace helvarin::measurement {
namespace {

std::string_view name(Stated what) {
    switch (what) {
        case Stated::Area:
            return text::translate("measurement", "面積");
        case Stated::Temperature:
            return text::translate("measurement", "セル温度");
        case Stated::Light:
            return text::translate("measurement", "光の強さ");
        case Stated::Cells:
            break;
    }
    return text::translate("measurement", "直列セル数");
}

// Ten significant digits hide the rounding of binary fractions, so that 0.1 + 0.2 reads as 0.3.
// Sign, digits, point and exponent together stay well within the 32 bytes.
std::string with_unit(Stated what, double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.10g", value);
    const char* unit = what == Stated::Area          ? " cm²"
                       : what == Stated::Temperature ? " K"
                       : what == Stated::Light       ? " W/m²"
                                                     : "";
    return digits + std::string(unit);
}

// %1 is the reason the statement was refused, a full sentence that precedes the request.
std::string_view ask(Stated what) {
    switch (what) {
        case Stated::Area:
            return text::translate("measurement", "%1セルの面積を指定してください。");
        case Stated::Temperature:
            return text::translate("measurement", "%1セル温度を指定してください。");
        case Stated::Light:
            return text::translate("measurement", "%1光の強さを指定してください。");
        case Stated::Cells:
            break;
    }
    return text::translate("measurement", "%1直列セル数を指定してください。");
}

// Gives the text of the problem, or nothing when the value is within the range for its kind.
std::optional<std::string> range_problem(Stated what, double value) {
    switch (what) {
        case Stated::Area:
            return area_problem(value);
        case Stated::Temperature:
            return conditions::temperature_problem(value);
        case Stated::Light:
            return conditions::light_problem(value);
        case Stated::Cells:
            break;
    }
    return cells_problem(value);
}

}  // namespace

std::optional<Unusable> check_stated(Stated what, double value) {
    const auto problem = range_problem(what, value);
    if (!problem) return std::nullopt;
    return Unusable{
        what, text::arg(text::translate("measurement", "ファイルが示す%1 %2 は使えません。%3"),
                        {name(what), with_unit(what, value), *problem})};
}

Unusable conflicting(Stated what, double first, double second) {
    return {what, text::arg(text::translate("measurement",
                                            "ファイルが%1を %2 と %3 の 2 通りに示していて、"
                                            "どちらが正しいか分からないので使いません。"),
                            {name(what), with_unit(what, first), with_unit(what, second)})};
}

Chosen choose_condition(Stated what, std::optional<double> stated,
                        const std::vector<Unusable>& unusable, std::optional<double> given,
                        std::optional<double> standing, double fallback,
                        std::vector<std::string>& warnings) {
    const auto about = std::find_if(unusable.begin(), unusable.end(),
                                    [&](const Unusable& u) { return u.what == what; });
    if (about == unusable.end()) {
        // Example: with nothing given, 298.15 stated and 300 standing, the result is 298.15 from
        // the file.
        if (given) return {*given, Source::Given};
        if (stated) return {*stated, Source::File};
        if (standing) return {*standing, Source::Standing};
        return {fallback, Source::Default};
    }
    // From here on neither `stated` nor `fallback` is considered: a file that says something
    // unusable must not silently get the default. If it states two areas and the user's standing
    // area is 1 cm², that 1 cm² is used, with a warning.
    const std::optional<double> users = given ? given : standing;
    if (!users) {
        throw EMeasurementError("unusable-statement", text::arg(ask(what), {about->reason}));
    }
    // There may be several reasons about the same condition, and each gets its own warning.
    for (auto u = about; u != unusable.end(); ++u) {
        if (u->what != what) continue;
        const std::string warning =
            text::arg(text::translate("measurement", "%1代わりに指定の %2 を使いました。"),
                      {u->reason, with_unit(what, *users)});
        // The caller's list can already hold the same text, for example from another curve of the
        // file, so it is compared as a whole before being added.
        if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) {
            warnings.push_back(warning);
        }
    }
    return {*users, given ? Source::Given : Source::Standing};
}

}  // namespace helvarin::measurement
