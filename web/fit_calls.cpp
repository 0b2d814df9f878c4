#include "fit_calls.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "fit/given_conditions.h"
#include "fit_json.h"
#include "measurement/measurement.h"
#include "measurement/value_ranges.h"
#include "notebook/fit_record.h"
#include "text/translate.h"

namespace helvarin_page {

namespace {

namespace fit = helvarin::fit;
using nlohmann::ordered_json;

// The folder helvarin-fit would be started in: the files' names are then what it prints.
constexpr const char* kFolder = "/measurements";

std::string panel_text(const char* source) {
    return std::string(helvarin::text::translate("helvarin::analysis::MeasurementPanel", source));
}

// A caption without the desktop's keyboard mnemonic, "(&N)" or "&".
std::string without_mnemonic(const char* source) {
    std::string text = panel_text(source);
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
    return {{"json", json},
            {"jsonText", json.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n"}};
}

}  // namespace

ordered_json fit_view() {
    std::filesystem::create_directories(kFolder);
    std::filesystem::current_path(kFolder);
    return {{"folder", kFolder},
            {"open", panel_text("測定データを開く")},
            {"fit", panel_text("フィット")},
            {"cells", without_mnemonic("直列セル数(&N)")},
            {"mostCells", helvarin::measurement::kMostSeriesCells},
            {"use", panel_text("この値を使う")},
            {"none", panel_text("測定データはまだありません。ファイルをウィンドウにドロップしても開けます。")},
            {"cannot", panel_text("フィットできません")},
            {"value", panel_text("フィット値")},
            {"error", panel_text("標準誤差")},
            {"rms", panel_text("残差の RMS: |Isc| の %1 %")},
            {"residualAxis", std::string(helvarin::text::translate(
                                 "helvarin::analysis::ResidualChart", "残差 [%]"))}};
}

ordered_json fit_files(const ordered_json& request) {
    fit::GivenFit given;
    for (const auto& name : request.at("files")) given.files.push_back(name.get<std::string>());
    // the cells in series as helvarin-fit's --cells reads them; an empty box leaves the files'
    if (request.contains("cells")) {
        const double cells = request.at("cells").get<double>();
        if (const auto problem = helvarin::measurement::cells_problem(cells))
            return printed(helvarin_fit_json::refusal_json("usage", *problem));
        given.cells = static_cast<int>(cells);
    }
    const helvarin_fit_json::MaterialUsed material{given.material_name, given.material};
    fit::GivenSession s;
    try {
        s = fit::fit_given(given);
    } catch (const helvarin::measurement::EMeasurementError& e) {
        return printed(helvarin_fit_json::refusal_json(e.Code, e.Message));
    } catch (const fit::Refusal& e) {
        return printed(helvarin_fit_json::refusal_json("fit-refused", e.Message));
    }
    const fit::Result& r = s.fit.result;
    const int cells = s.fit.conditions.cells;
    ordered_json residuals = ordered_json::array();
    for (std::size_t k = 0; k < s.fit.curves.size(); ++k) {
        const helvarin::exact::DiodeCell& cell = r.translated ? r.curve_cells[k] : r.cell;
        const std::vector<double> deviations =
            helvarin::exact::relative_deviations(cell, s.fit.curves[k]);
        for (std::size_t i = 0; i < deviations.size(); ++i) {
            if (std::isfinite(deviations[i]))
                residuals.push_back({s.fit.curves[k][i].V / cells, 100 * deviations[i]});
        }
    }
    ordered_json out = printed(helvarin_fit_json::fit_json(s, false, material));
    out["residuals"] = residuals;
    out["texts"] = helvarin::notebook::fitted_texts(r, s.fit.conditions);
    return out;
}

}  // namespace helvarin_page
