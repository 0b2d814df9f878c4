#pragma once

#include <QWidget>

#include "module/module_layout.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace helvarin::modulewindow {

// The layout's numbers (cells per module, bypass groups and their drop, modules per string,
// strings), the breakdown's parameters, which module the picture shows and the brush's light.
class LayoutPanel : public QWidget {
    Q_OBJECT

public:
    struct Shape {
        int cells, groups, modules, strings;
        double bypassDrop;
        module::Breakdown breakdown;
    };

    explicit LayoutPanel(QWidget* parent = nullptr);

    Shape shape() const;
    void setShape(const Shape& shape);
    // The module shown and painted: (string, module).
    std::pair<int, int> shownModule() const;
    double brushLight() const;
    // The cells' colours on the scale of this operating point rather than the layout's.
    bool relativeScale() const;
    void setBrushLight(double light);

    QSpinBox* cellsBox() const { return cells_; }
    QSpinBox* groupsBox() const { return groups_; }
    QSpinBox* modulesBox() const { return modules_; }
    QSpinBox* stringsBox() const { return strings_; }
    QSpinBox* shownModuleBox() const { return shownModule_; }
    QSlider* brushSlider() const { return brush_; }
    QCheckBox* relativeScaleBox() const { return relative_; }

signals:
    void shapeChanged();
    void shownModuleChanged();

private:
    void followShape();

    QSpinBox *cells_, *groups_, *modules_, *strings_, *shownString_, *shownModule_;
    QDoubleSpinBox *drop_, *voltage_, *factor_, *exponent_;
    QSlider* brush_;
    QCheckBox* relative_;
    QLabel* brushText_;
    bool setting_ = false;
};

}  // namespace helvarin::modulewindow
