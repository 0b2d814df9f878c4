// Any byte string is either refused with a message naming a field or read as a layout whose
// figures are finite, and whose cells and bypass diodes at the maximum power point and at short
// circuit have finite states; small layouts are solved, so that a run stays within the time
// limit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "module/array_solver.h"
#include "module/layout_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace helvarin::module;
    const LayoutReading reading =
        read_layout(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.layout) {
        if (reading.problem.field.empty() || reading.problem.message.empty()) std::abort();
        return 0;
    }
    if (reading.layout->light.size() > 2000) return 0;
    const ArraySolver solver(*reading.layout);
    const ArrayFigures f = solver.figures();
    if (!std::isfinite(f.Voc) || !std::isfinite(f.Isc) || !std::isfinite(f.mpp.P)) std::abort();
    for (double V : {f.mpp.V, 0.0}) {
        const OperatingState state = solver.state_at_voltage(V);
        for (const CellState& c : state.cells) {
            if (!std::isfinite(c.V) || !std::isfinite(c.I) || !std::isfinite(c.P)) std::abort();
        }
        // a bypass diode carries current one way only
        for (const BypassState& b : state.bypass) {
            if (!std::isfinite(b.I) || b.I < 0) std::abort();
        }
    }
    return 0;
}
