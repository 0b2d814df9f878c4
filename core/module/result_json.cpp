/*
 * Turns a solved array into JSON text whose members keep the order they are added in. The layout
 * supplies each cell's light and place, the operating state its electrical values. Both are read
 * with the same index k, so state.cells must follow the layout's cell order.
 */
#include "module/result_json.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "module/cell_place.h"

namespace helvarin::module {
namespace {

using Json = nlohmann::ordered_json;

Json point_json(const PowerPoint& p) { return {{"V", p.V}, {"I", p.I}, {"P", p.P}}; }

}  // namespace

std::string result_json(const Layout& layout, const ArrayFigures& f, const OperatingState& state,
                        const std::vector<exact::CurvePoint>& curve) {
    Json out;
    out["Voc"] = f.Voc;
    out["Isc"] = f.Isc;
    out["mpp"] = point_json(f.mpp);
    // Made an array first, so that with no maxima the member prints as [] and not as null.
    out["maxima"] = Json::array();
    for (const auto& m : f.maxima) out["maxima"].push_back(point_json(m));
    out["operating"] = point_json(state.point);
    out["cells"] = Json::array();
    for (std::size_t k = 0; k < state.cells.size(); ++k) {
        const Place p = cell_place(layout, k);
        const CellState& c = state.cells[k];
        out["cells"].push_back({{"string", p.string},
                                {"module", p.module},
                                {"cell", p.index},
                                {"light", layout.light[k]},
                                {"V", c.V},
                                {"I", c.I},
                                {"P", c.P}});
    }
    out["bypass"] = Json::array();
    for (std::size_t k = 0; k < state.bypass.size(); ++k) {
        const Place p = bypass_place(layout, k);
        out["bypass"].push_back({{"string", p.string},
                                 {"module", p.module},
                                 {"group", p.index},
                                 {"conducting", state.bypass[k].conducting},
                                 {"I", state.bypass[k].I}});
    }
    // state.hottest indexes state.cells, so the state has to hold at least one cell.
    const Place hot = cell_place(layout, state.hottest);
    const CellState& h = state.cells[state.hottest];
    out["hottest"] = {{"string", hot.string},
                      {"module", hot.module},
                      {"cell", hot.index},
                      {"V", h.V},
                      {"I", h.I},
                      {"P", h.P}};
    if (!curve.empty()) {
        out["curve"] = Json::array();
        for (const auto& p : curve) out["curve"].push_back({p.V, p.I});
    }
    // The indent of -1 keeps everything on one line, and replace writes U+FFFD for invalid UTF-8
    // where the default handler would throw. A NaN or infinite number prints as null.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace helvarin::module
