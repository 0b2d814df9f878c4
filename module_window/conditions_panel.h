#pragma once

#include <QWidget>

#include "module/layout_json.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace helvarin::modulewindow {

// Where the module's cell is seen: the light and the cell temperature, which the user may type,
// the material, and whether the cell follows the analysis window's. A box that cannot be read or
// lies outside the core's range turns red with the reason, and nothing is announced for it.
class ConditionsPanel : public QWidget {
    Q_OBJECT

public:
    explicit ConditionsPanel(QWidget* parent = nullptr);

    // Shows the conditions; a temperature of 0 shows the cell's own T.
    void showConditions(const module::LayoutConditions& at, double cellT);
    // Ticks or unticks "follow" without announcing it.
    void showFollowing(bool following);
    // Whether there is an analysis window's cell to follow.
    void setFollowAvailable(bool available);

    QLineEdit* lightEdit() const { return light_; }
    QLineEdit* temperatureEdit() const { return temperature_; }
    QLabel* materialLabel() const { return material_; }
    QCheckBox* followBox() const { return follow_; }

signals:
    void lightTyped(double light);         // W/m², within the core's range
    void temperatureTyped(double kelvin);  // K, likewise
    void followToggled(bool follow);

private:
    QLineEdit *light_, *temperature_;
    QLabel* material_;
    QCheckBox* follow_;
    QLineEdit* typing_ = nullptr;  // the box whose number is being announced
};

}  // namespace helvarin::modulewindow
