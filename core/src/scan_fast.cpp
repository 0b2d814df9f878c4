#include "helvarin/scan_fast.h"

namespace helvarin {

void scan_fast(CalculationState& state, ScanSink& sink) { scan_exhaustive(state, sink); }

}  // namespace helvarin
