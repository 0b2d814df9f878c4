#pragma once

#include <QWidget>
#include <vector>

namespace helvarin::modulewindow {

// One module's cells in their real layout, row by row as the string runs through them (a
// 60-cell module is 6 rows of 10), with the bypass groups outlined. Each cell is coloured by the
// power it dissipates and darkened by its shade; a conducting bypass diode is marked beside its
// group. Pressing or dragging over cells asks for them to be painted.
class CellMap : public QWidget {
    Q_OBJECT

public:
    struct Picture {
        std::vector<int> groups;          // cells per bypass group; one group without diodes
        std::vector<double> light;        // each cell's share of the light
        std::vector<double> dissipated;   // W each cell takes up (negative while it delivers)
        std::vector<bool> conducting;     // each group's bypass diode
        bool bypassed = false;
        int hottest = -1;
    };

    explicit CellMap(QWidget* parent = nullptr);

    void showPicture(Picture picture);
    const Picture& picture() const { return picture_; }
    // The highest power on the scale, W.
    double scaleTop() const;

    // Where a cell is drawn, and which cell lies under a point (−1 for none).
    QRect cellRect(int cell) const;
    int cellAt(QPoint point) const;

    QSize minimumSizeHint() const override { return {360, 220}; }

signals:
    void cellPainted(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rows() const;
    int columns() const;
    int groupOf(int cell) const;
    QRect cellArea() const;
    void paintScale(QPainter& painter, QRect area) const;

    Picture picture_;
    int lastPainted_ = -1;
    bool painting_ = false;
};

// A colour for a dissipated power on a scale from 0 to `top` W: pale for a delivering cell,
// through yellow to red for the hottest.
QColor heatColour(double dissipated, double top);

}  // namespace helvarin::modulewindow
