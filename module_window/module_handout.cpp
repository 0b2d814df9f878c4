/*
 * Assembles the handout page from what the window already shows: a title, text lines for cell,
 * layout and figures, then the two pictures. Nothing is solved or drawn here, so the caller must
 * pass figures and images of the same state.
 */
#include "module_handout.h"

#include <QCoreApplication>

#include "inputs_line.h"
#include "window_texts.h"

using helvarin::quantities::ParameterTexts;

namespace helvarin::modulewindow {
handout::Page moduleHandout(const ParameterTexts& texts, const module::Layout& layout,
                            const QString& figures, const QImage& cellMap, const QImage& curves) {
    handout::Page page;
    page.title = QCoreApplication::translate("ModuleHandout",
                                             "太陽電池モジュールの影と I–V 特性 - Helvarin");
    page.fontFamilies = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                         QStringLiteral("Droid Sans Fallback")};
    page.lines << kit::handoutCellLine(handout::inputsLine(texts));
    page.lines << QCoreApplication::translate(
                      "ModuleHandout",
                      "配置: モジュールあたり %1 セル、バイパスダイオード %2 個、"
                      "ストリングあたり %3 モジュール、並列 %4 ストリング")
                      .arg(layout.cells)
                      .arg(layout.bypass.size())
                      .arg(layout.modules)
                      .arg(layout.strings);
    // The figures come as one text; each of its lines becomes a line of the page.
    page.lines << figures.split(QLatin1Char('\n'));
    page.pictures << cellMap << curves;
    return page;
}

}  // namespace helvarin::modulewindow
