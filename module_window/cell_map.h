#pragma once

#include <QWidget>
#include <vector>

#include "module/power_scale.h"

namespace helvarin::modulewindow {

// One module's cells in their real layout, row by row as the string runs through them (a
// 60-cell module is 6 rows of 10), numbered from 1, with the bypass groups outlined. Each cell
// is coloured by its power on one diverging scale and hatched by its shade; a conducting bypass
// diode is marked beside its group. A stroke of the left button over cells asks for them to be
// painted with the brush, of the right button for their full light.
class CellMap : public QWidget {
    Q_OBJECT

public:
    struct Picture {
        int string = 1, module = 1;       // which module this is, counted from 1
        std::vector<int> groups;          // cells per bypass group; one group without diodes
        std::vector<double> light;        // each cell's share of the light
        std::vector<double> voltage;      // V of each cell at the operating point
        std::vector<double> current;      // A, negative while the cell delivers
        std::vector<double> dissipated;   // W each cell takes up (negative while it delivers)
        std::vector<bool> conducting;     // each group's bypass diode
        module::PowerScale scale{1, 1};
        bool bypassed = false;
        int hottest = -1;
    };

    explicit CellMap(QWidget* parent = nullptr);

    void showPicture(Picture picture);
    const Picture& picture() const { return picture_; }

    // Where a cell is drawn, and which cell lies under a point (−1 for none).
    QRect cellRect(int cell) const;
    int cellAt(QPoint point) const;
    // What the tooltip over a cell says: its place, light, voltage, current and power.
    QString cellToolTip(int cell) const;
    // The line under the picture that says how to paint.
    static QString paintingHint();

    QSize minimumSizeHint() const override { return {360, 260}; }

signals:
    void strokeStarted();
    void cellPainted(int cell, bool clearing);
    void strokeFinished();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rows() const;
    int columns() const;
    int groupOf(int cell) const;
    int hintHeight() const;
    QRect cellArea() const;
    void paintCells(QPainter& painter) const;
    void paintBorders(QPainter& painter) const;
    void paintDiodes(QPainter& painter) const;
    void paintScale(QPainter& painter, QRect area) const;

    Picture picture_;
    struct Area {
        QSize size;
        int cells = -1;
        QRect rect;
    };
    mutable Area area_;
    int lastPainted_ = -1;
    bool painting_ = false;
    bool clearing_ = false;
};

// A dissipated power's colour on the scale.
QColor powerColour(double dissipated, const module::PowerScale& scale);

}  // namespace helvarin::modulewindow
