/*
 * Supplies the captions of the page's fit view and fits the measurement files the page has
 * written. fit_view also creates the folder and makes it the current directory, so it has to run
 * before fit_files for relative file names to be found there. fit_files hands names and cell count
 * to the core and returns the outcome as a JSON object together with its printed text. Refusals
 * come back in that same form instead of as exceptions, so the page reads both alike.
 */
#include "fit_calls.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "fit/fit_words.h"
#include "fit/given_conditions.h"
#include "fit_json.h"
#include "measurement/measurement.h"
#include "measurement/value_ranges.h"
#include "notebook/fit_record.h"

namespace helvarin_page {

namespace {

namespace fit = helvarin::fit;
using nlohmann::ordered_json;

// The folder helvarin-fit would be started in: the files' names are then what it prints.
constexpr const char* kFolder = "/measurements";

// A caption without the desktop's keyboard mnemonic, "(&N)" or "&".
std::string without_mnemonic(std::string_view caption) {
    std::string text(caption);
    // "Cells (&N)" loses the four characters from the bracket on, and "&Cells" loses just the "&".
    // The length test keeps the index inside the text when "(&" stands at its end.
    if (const auto at = text.find("(&"); at != std::string::npos && at + 3 < text.size() &&
                                         text[at + 3] == ')') {
        text.erase(at, 4);
    } else if (const auto amp = text.find('&'); amp != std::string::npos) {
        text.erase(amp, 1);
    }
    return text;
}

// helvarin-fit's object, and its text as the tool prints it, which the page exports.
ordered_json printed(const ordered_json& json) {
    // The replace handler puts a substitute character for bytes that are not UTF-8, as a file name
    // may hold; the default handler would throw.
    return {{"json", json},
            {"jsonText", json.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n"}};
}

}  // namespace

ordered_json fit_view() {
    // An existing folder is no error, so the view can be asked for again.
    std::filesystem::create_directories(kFolder);
    std::filesystem::current_path(kFolder);
    return {{"folder", kFolder},
            {"open", fit::open_measurement_caption()},
            {"fit", fit::fit_caption()},
            {"cells", without_mnemonic(fit::series_cells_caption())},
            {"mostCells", helvarin::measurement::kMostSeriesCells},
            {"use", fit::use_values_caption()},
            {"none", fit::no_measurement_yet()},
            {"cannot", fit::cannot_fit()},
            {"value", fit::fitted_value_header()},
            {"error", fit::standard_error_header()},
            {"rms", fit::residual_rms("%1")},
            {"residualAxis", fit::residual_axis_title()}};
}

ordered_json fit_files(const ordered_json& request) {
    fit::GivenFit given;
    for (const auto& name : request.at("files")) given.files.push_back(name.get<std::string>());
    // the cells in series as helvarin-fit's --cells reads them; an empty box leaves the files'
    if (request.contains("cells")) {
        const double cells = request.at("cells").get<double>();
        // Checked while still a double, because casting a number beyond the range of int is
        // undefined.
        if (const auto problem = helvarin::measurement::cells_problem(cells))
            return printed(helvarin_fit_json::refusal_json("usage", *problem));
        given.cells = static_cast<int>(cells);
    }
    const helvarin_fit_json::MaterialUsed material{given.material_name, given.material};
    fit::GivenSession s;
    try {
        s = fit::fit_given(given);
    } catch (const helvarin::measurement::EMeasurementError& e) {
        // Measurement errors bring their own code, while refusals of the fit share one. Other
        // exceptions pass through to the caller.
        return printed(helvarin_fit_json::refusal_json(e.Code, e.Message));
    } catch (const fit::Refusal& e) {
        return printed(helvarin_fit_json::refusal_json("fit-refused", e.Message));
    }
    const fit::Result& r = s.fit.result;
    const int cells = s.fit.conditions.cells;
    ordered_json residuals = ordered_json::array();
    for (std::size_t k = 0; k < s.fit.curves.size(); ++k) {
        // A translated fit has a cell for each curve, in the order of the curves; otherwise one
        // cell serves them all.
        const helvarin::exact::DiodeCell& cell = r.translated ? r.curve_cells[k] : r.cell;
        const std::vector<double> deviations =
            helvarin::exact::relative_deviations(cell, s.fit.curves[k]);
        for (std::size_t i = 0; i < deviations.size(); ++i) {
            // JSON has no infinity or NaN, so such points are left out. The voltage is per cell
            // and the deviation in percent: 36 V over 60 cells with 0.012 becomes 0.6 and 1.2.
            if (std::isfinite(deviations[i]))
                residuals.push_back({s.fit.curves[k][i].V / cells, 100 * deviations[i]});
        }
    }
    // The text is made here, before the residuals and texts are added, so what the page exports
    // holds only the tool's own object.
    ordered_json out = printed(helvarin_fit_json::fit_json(s, false, material));
    out["residuals"] = residuals;
    out["texts"] = helvarin::notebook::fitted_texts(r, s.fit.conditions);
    return out;
}

}  // namespace helvarin_page
