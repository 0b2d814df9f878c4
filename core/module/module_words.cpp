/*
 * Looks up the module view's commands, captions and messages by their Japanese text, all in the
 * "module" context. Fixed phrases are returned as views, and the messages that carry a path are
 * put together by text::arg() and returned as strings of their own. The Japanese text and the
 * context are all that translate() is given, so rewording a phrase here changes what is looked up.
 */
#include "module/module_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::module {

std::string_view open_module_command() { return translate("module", "モジュール(&U)..."); }
std::string_view module_window_title() { return translate("module", "モジュール - Helvarin"); }
std::string_view module_layout_title() { return translate("module", "モジュールの配置"); }

// The & marks the access key, and O, S, L and P differ so that each picks one command; a new
// command needs a letter of its own.
std::string_view open_layout_command() { return translate("module", "配置を開く(&O)..."); }
std::string_view save_layout_command() { return translate("module", "配置を保存(&S)..."); }
std::string_view clear_shade_command() { return translate("module", "影をすべて消す(&L)"); }
std::string_view to_maximum_command() { return translate("module", "動作点を最大電力点へ(&P)"); }

// The two literals join into a single phrase, looked up as a whole.
std::string_view replace_unsaved_question() {
    return translate("module",
                     "今の配置と影は、どのファイルにも保存されていません。"
                     "開くファイルの配置に置き換えますか？");
}

// Such a layout can still be valid: layout_problem() accepts groups of 20, 21 and 21 cells, which
// has_even_bypass() does not count as even.
std::string_view uneven_bypass_problem() {
    return translate("module",
                     "bypass: この画面はセルをなるべく等しく分けたグループだけを扱います");
}

// The list's order sets the numbers: path is %1 and reason %2. A translation may place them in
// either order.
std::string cannot_open_message(std::string_view path, std::string_view reason) {
    return text::arg(translate("module", "%1 を開けません: %2"), {path, reason});
}

std::string opened_message(std::string_view path) {
    return text::arg(translate("module", "%1 を開きました"), {path});
}

// The units are part of the captions, so a box's number must be in W/m² or K as stated.
std::string_view light_box_caption() { return translate("module", "光の強さ G [W/m²]"); }
std::string_view temperature_box_caption() { return translate("module", "セル温度 TC [K]"); }

std::string_view layout_caption() { return translate("module", "配置"); }
std::string_view cells_caption() { return translate("module", "セル数 / モジュール"); }
std::string_view bypass_diodes_caption() { return translate("module", "バイパスダイオード"); }
std::string_view bypass_drop_caption() { return translate("module", "ダイオードの電圧降下 [V]"); }
std::string_view modules_caption() { return translate("module", "モジュール数 / ストリング"); }
std::string_view strings_caption() { return translate("module", "ストリング数"); }
std::string_view breakdown_caption() { return translate("module", "逆方向の降伏"); }
// Vbr, b and m are Breakdown's voltage, factor and exponent: the shunt current is multiplied by 1
// + b·(1 − vd/Vbr)^(−m).
std::string_view breakdown_voltage_caption() { return translate("module", "降伏電圧 Vbr [V]"); }
std::string_view breakdown_factor_caption() { return translate("module", "係数 b"); }
std::string_view breakdown_exponent_caption() { return translate("module", "指数 m"); }
std::string_view brush_caption() { return translate("module", "影を塗る"); }
// The same text as the CSV's column head, so both share one translation.
std::string_view shown_string_caption() { return translate("module", "ストリング"); }
std::string_view shown_module_caption() { return translate("module", "モジュール"); }
std::string_view brush_light_caption() { return translate("module", "ブラシの光"); }

std::string_view relative_scale_caption() {
    return translate("module", "色の目盛りをこの動作点に合わせる");
}

}  // namespace helvarin::module
