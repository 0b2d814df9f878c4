#pragma once

#include <string>
#include <string_view>

namespace helvarin::module {

// What the module window and the page's module view say of their commands, files and boxes, in
// the process's language.

// The command of the analysis window and the page's classic window that opens the module's view.
std::string_view open_module_command();  // "モジュール(&U)..."
std::string_view module_window_title();  // "モジュール - Helvarin"
std::string_view module_layout_title();  // "モジュールの配置"

// Commands.
std::string_view open_layout_command();  // "配置を開く(&O)..."
std::string_view save_layout_command();  // "配置を保存(&S)..."
std::string_view clear_shade_command();  // "影をすべて消す(&L)"
std::string_view to_maximum_command();   // "動作点を最大電力点へ(&P)"

// Opening a layout.
std::string_view replace_unsaved_question();
std::string_view uneven_bypass_problem();
std::string cannot_open_message(std::string_view path, std::string_view reason);
std::string opened_message(std::string_view path);

// The light and temperature boxes.
std::string_view light_box_caption();        // "光の強さ G [W/m²]"
std::string_view temperature_box_caption();  // "セル温度 TC [K]"

// The layout, its reverse breakdown and the brush.
std::string_view layout_caption();              // "配置"
std::string_view cells_caption();               // "セル数 / モジュール"
std::string_view bypass_diodes_caption();       // "バイパスダイオード"
std::string_view bypass_drop_caption();         // "ダイオードの電圧降下 [V]"
std::string_view modules_caption();             // "モジュール数 / ストリング"
std::string_view strings_caption();             // "ストリング数"
std::string_view breakdown_caption();           // "逆方向の降伏"
std::string_view breakdown_voltage_caption();   // "降伏電圧 Vbr [V]"
std::string_view breakdown_factor_caption();    // "係数 b"
std::string_view breakdown_exponent_caption();  // "指数 m"
std::string_view brush_caption();               // "影を塗る"
std::string_view shown_string_caption();        // "ストリング"
std::string_view shown_module_caption();        // "モジュール"
std::string_view brush_light_caption();         // "ブラシの光"
std::string_view relative_scale_caption();  // "色の目盛りをこの動作点に合わせる"

}  // namespace helvarin::module
