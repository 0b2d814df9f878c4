#pragma once

#include <array>
#include <string_view>

#include "quantities/quantities.h"

namespace helvarin::conditions {

// A cell a lesson can start from: the seven input texts and the material its light and
// temperature are translated with. Where the numbers come from is listed in the README; the
// diode's Jo and Rs are chosen so that the exact curve has the published Voc, Jsc and FF.
struct CellPreset {
    const char* name;  // "gaas-thin-film"
    std::array<const char*, quantities::kInputs> texts;
    const char* material;  // one of kMaterials
    const char* source;    // where the published figures come from; empty for the program's own
};

inline constexpr std::array<CellPreset, 5> kCellPresets = {{
    {"classic", {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"}, "silicon", ""},
    {"silicon-laboratory",
     {"4", "0.0427", "0.0865", "10000", "4.97e-14", "1", "298.15"},
     "silicon",
     "UNSW PERL, 25.0 %: M. A. Green, Prog. Photovolt. 17 (2009) 183"},
    {"silicon-module-cell",
     {"243.36", "0.03749", "0.00539", "20", "1.02e-12", "1", "298.15"},
     "silicon",
     "Canadian Solar CS6P-260P datasheet (STC), one cell of 60"},
    {"gaas-thin-film",
     {"0.998", "0.02978", "1.03", "100000", "2.63e-21", "1", "298.15"},
     "gaas",
     "Alta Devices, 29.1 %: Green et al., Solar cell efficiency tables (version 53), 2019"},
    {"perovskite",
     {"0.991", "0.02498", "4.83", "2000", "5.13e-15", "1.5", "298.15"},
     "perovskite",
     "KRICT, 20.9 %: Green et al., Solar cell efficiency tables (version 51), 2018"},
}};

quantities::ParameterTexts preset_texts(const CellPreset& preset);
// The preset's name as the windows show it: "GaAs 薄膜セル (0.998 cm²)".
std::string_view preset_label(const CellPreset& preset);

}  // namespace helvarin::conditions
