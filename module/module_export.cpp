/*
 * Saves widget pictures as PNG or SVG and builds the CSV table of the curves. Files go through
 * QSaveFile, which writes to a temporary file and replaces the target at commit, so a failed
 * export leaves an earlier file at that path unchanged. The table is returned as a string for the
 * caller to hand to writeFile, while the two picture writers open their own file.
 */
#include "module_export.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include "common/csv.h"

namespace helvarin::modulewindow {

// The result of write is not tested here: QSaveFile remembers a write error, and commit then
// returns false.
bool writeFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.commit();
}

bool saveWidgetPng(QWidget* widget, const QString& path) {
    // A 400 x 300 widget gives 800 x 600 pixels; the ratio of 2 keeps painting in widget
    // coordinates.
    QImage image(widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        widget->render(&painter);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return image.save(&file, "PNG") && file.commit();
}

bool saveWidgetSvg(QWidget* widget, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(widget->size());
    svg.setViewBox(widget->rect());
    svg.setTitle(QStringLiteral("Helvarin"));
    {
        // The painter must end before commit, because ending it completes the SVG document.
        QPainter painter(&svg);
        painter.fillRect(widget->rect(), Qt::white);
        widget->render(&painter);
    }
    return file.commit();
}

namespace {

// The export's words in the program's language.
std::string text(const char* japanese) {
    return QCoreApplication::translate("ModuleExport", japanese).toStdString();
}

}  // namespace

std::string curvesAsCsv(const std::vector<exact::CurvePoint>& curve,
                        const module::ArrayFigures& figures, const module::PowerPoint& operating) {
    auto number = [](double x) {
        return QString::number(x, 'g', QLocale::FloatingPointShortest).toStdString();
    };
    std::string out =
        csv_line({text(QT_TRANSLATE_NOOP("ModuleExport", "点")), "V [V]", "I [A]", "P [W]"});
    for (const exact::CurvePoint& p : curve) {
        // Delivered power is -V * I: 0.5 V at -8 A gives 4 W.
        out += csv_line({text(QT_TRANSLATE_NOOP("ModuleExport", "曲線")), number(p.V), number(p.I),
                         number(-p.V * p.I)});
    }
    for (const module::PowerPoint& m : figures.maxima) {
        out += csv_line({text(QT_TRANSLATE_NOOP("ModuleExport", "極大")), number(m.V), number(m.I),
                         number(m.P)});
    }
    out += csv_line({text(QT_TRANSLATE_NOOP("ModuleExport", "最大電力点")), number(figures.mpp.V),
                     number(figures.mpp.I), number(figures.mpp.P)});
    out += csv_line({text(QT_TRANSLATE_NOOP("ModuleExport", "動作点")), number(operating.V),
                     number(operating.I), number(operating.P)});
    return out;
}

}  // namespace helvarin::modulewindow
