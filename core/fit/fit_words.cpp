/*
 * Hands fixed Japanese wording to translate under the one tag "fit" at each call and keeps nothing
 * between calls. The captions return as views; only the residual line builds a string, because it
 * has a number to fill in.
 */
#include "fit/fit_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::fit {

std::string_view open_measurement_caption() { return translate("fit", "測定データを開く"); }
std::string_view fit_caption() { return translate("fit", "フィット"); }
std::string_view series_cells_caption() { return translate("fit", "直列セル数(&N)"); }
std::string_view use_values_caption() { return translate("fit", "この値を使う"); }

std::string_view no_measurement_yet() {
    return translate("fit", "測定データはまだありません。ファイルをウィンドウにドロップしても開けます。");
}

std::string_view cannot_fit() { return translate("fit", "フィットできません"); }
std::string_view fitted_value_header() { return translate("fit", "フィット値"); }
std::string_view standard_error_header() { return translate("fit", "標準誤差"); }
std::string_view residual_axis_title() { return translate("fit", "残差 [%]"); }

// The percent sign belongs to the sentence, so the caller passes "0.12" without one, already
// rounded.
std::string residual_rms(std::string_view percent) {
    return text::arg(translate("fit", "残差の RMS: |Isc| の %1 %"), {std::string(percent)});
}

}  // namespace helvarin::fit
