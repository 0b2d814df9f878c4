/*
 * Gathers results that are already computed into one handout::Page value: the inputs line, the
 * conditions line, the chart picture, the figures table and the notes under it. It does no cell
 * arithmetic, keeps no state and writes no file; the caller passes the finished page on. Parts are
 * appended in reading order, so moving a block here can move it on the page.
 */
#include "analysis_handout.h"

#include <QCoreApplication>

#include "analysis_font.h"
#include "conditions/conditions.h"
#include "inputs_line.h"
#include "window_texts.h"

using helvarin::conditions::RunConditions;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::ParameterTexts;

namespace helvarin::analysis {
handout::Page analysisHandout(const ParameterTexts& texts, const RunConditions& conditions,
                              bool atReference, const std::vector<FigureRow>& rows,
                              const QImage& chart) {
    handout::Page page;
    page.title = QCoreApplication::translate("AnalysisHandout", "太陽電池の I–V 特性 - Helvarin");
    page.fontFamilies = analysisFont(12).families();
    page.lines << kit::handoutCellLine(handout::inputsLine(texts));
    const std::string_view label = conditions::material_label(conditions.material);
    const QString material = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    // The cell's own T, as the text it was typed in, is used at the reference conditions and also
    // when the given temperature is 0 or less. With T typed as "300" the line reads 300 K with the
    // cell's remark; with a given 320 it reads plain 320 K.
    const QString temperature =
        atReference || conditions.at.temperature <= 0
            ? QCoreApplication::translate("AnalysisHandout", "%1 K（セルの T）")
                  .arg(QString::fromStdString(texts[index(Input::T)]))
            : QStringLiteral("%1 K").arg(conditions.at.temperature);
    page.lines << QCoreApplication::translate("AnalysisHandout",
                                              "条件: 光 %1 W/m²、セル温度 %2、材料 %3")
                      .arg(atReference ? kReferenceLight : conditions.at.light)
                      .arg(temperature, material);
    page.pictures << chart;
    handout::Table table;
    table.headers = figureHeaders();
    for (const FigureRow& r : rows) {
        table.rows << QStringList{r.name, r.unit, r.exact, r.grid, r.difference};
    }
    page.tables << table;
    // the table's "－" under the grid, with the reasons the window gives as tips
    QStringList reasons;
    // Parallel to reasons: named[k] holds the figures that share reasons[k], in order of first
    // appearance. If two figures have the same reason and a third another, two notes come out, the
    // first naming both figures.
    QList<QStringList> named;
    for (const FigureRow& r : rows) {
        if (r.gridReason.isEmpty()) continue;
        const qsizetype k = reasons.indexOf(r.gridReason);
        if (k < 0) {
            reasons << r.gridReason;
            named << QStringList{r.name};
        } else {
            named[k] << r.name;
        }
    }
    for (qsizetype k = 0; k < reasons.size(); ++k) {
        page.notes << QCoreApplication::translate("AnalysisHandout", "格子の %1: %2")
                          .arg(named[k].join(QStringLiteral(", ")), reasons[k]);
    }
    return page;
}

}  // namespace helvarin::analysis
