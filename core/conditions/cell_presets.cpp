/*
 * Turns a built-in preset into input texts and a translated label, which is chosen by comparing
 * the preset's name.
 */
#include "conditions/cell_presets.h"

#include "text/translate.h"

namespace helvarin::conditions {

ParameterTexts preset_texts(const CellPreset& preset) {
    ParameterTexts texts;
    // Copied index by index, so a preset's texts must stand in input order.
    for (int k = 0; k < kInputs; ++k) texts[k] = preset.texts[k];
    return texts;
}

std::string_view preset_label(const CellPreset& preset) {
    const std::string_view name = preset.name;
    if (name == "classic") return text::translate("conditions", "メイン画面の既定のセル");
    if (name == "silicon-laboratory")
        return text::translate("conditions", "結晶シリコンセル (4 cm²、PERL)");
    if (name == "silicon-module-cell")
        return text::translate("conditions", "60 セルモジュールの 1 セル (多結晶 Si)");
    if (name == "gaas-thin-film") return text::translate("conditions", "GaAs 薄膜セル (1 cm²)");
    // A name not matched above ends here; a new preset needs its own test.
    return text::translate("conditions", "ペロブスカイトセル (1 cm²)");
}

}  // namespace helvarin::conditions
