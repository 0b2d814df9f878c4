#pragma once

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPen>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

class QPainter;

namespace helvarin::analysis {

// One entry of the chart's legend: how its series looks and its name.
struct LegendEntry {
    enum class Swatch { Line, Dot, Area };
    QString name;
    QPen pen;
    QBrush brush;
    Swatch swatch = Swatch::Line;
};

// The chart's legend, drawn outside the plot so that no name is ever cut: the entries flow in
// rows at the width the legend is given, a name too long for a row wraps onto more lines.
class ChartLegend : public QWidget {
    Q_OBJECT

public:
    explicit ChartLegend(QWidget* parent = nullptr);

    void setEntries(const QList<LegendEntry>& entries);
    const QList<LegendEntry>& entries() const { return entries_; }
    // One entry a row, as a list beside the plot reads best, rather than rows of several.
    void setOneColumn(bool oneColumn);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // Each entry's place at `width`, from the top left corner, in the order given.
    QList<QRectF> layout(qreal width) const;
    // Draws every entry at `width` from `origin`, as the widget shows them; only those that
    // meet `exposed`, when it is given.
    void paintAll(QPainter& painter, QPointF origin, qreal width,
                  const QRectF& exposed = QRectF()) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal nameWidth(const QString& name) const;
    qreal wrappedHeight(const QString& name, qreal room) const;

    QList<LegendEntry> entries_;
    bool oneColumn_ = false;
    // Measuring thousands of names takes long: each name's width is kept while the font stays,
    // and the last layout while nothing changes.
    mutable QHash<QString, qreal> nameWidths_;
    mutable QHash<qreal, QHash<QString, qreal>> wrappedHeights_;  // by the room for a name
    mutable std::optional<std::pair<qreal, QList<QRectF>>> laidOut_;
    // The width the legend was last laid out at, which its size hint keeps to: a hint at a
    // width of its own would wrap every long name once more for nothing.
    mutable int hintWidth_ = 200;
};

}  // namespace helvarin::analysis
