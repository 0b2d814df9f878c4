/*
 * Formats a run's undetermined figures as text, in list order, and supplies the fixed overflow
 * report.
 */
#include "classic/run_messages.h"

#include "quantities/quantities.h"
#include "text/translate.h"

namespace helvarin::classic {

std::string undetermined_figures_message(const RunResult& result) {
    if (result.undetermined.empty()) return {};
    std::string message(
        text::translate("UndeterminedFigures",
                        "格子では、次の値を決められませんでした（結果の欄は「－」です）。\n\n"));
    for (const UndeterminedFigure& figure : result.undetermined) {
        // Compared by address, so `figure` must stay a reference; three figures get two breaks.
        if (&figure != &result.undetermined.front()) message += '\n';
        message += text::arg("%1: %2", {figure_name(figure.box), figure.reason});
    }
    return message;
}

// The literal's static storage keeps the returned view valid.
std::string_view exp_overflow_report() { return "exp: OVERFLOW error"; }

}  // namespace helvarin::classic
