#pragma once

#include <QList>
#include <QRect>
#include <QWidget>
#include <array>
#include <string_view>

#include "notebook/notebook.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace helvarin::analysis {

// Light and cell temperature, and the material that translates the cell to them. The seven
// inputs describe the cell at 1000 W/m² and its own T; the panel says where it is seen. The
// light has a logarithmic slider marked at 1000, 500 and 100 W/m²; the temperature follows T
// until the user unticks "T と同じ". A box that cannot be read or lies outside the core's ranges
// turns red with the core's reason, and the panel keeps its last good value. Whatever conditions()
// holds, a cell is translated only where the core's translated_problem finds nothing.
class LightPanel : public QWidget {
    Q_OBJECT

public:
    explicit LightPanel(QWidget* parent = nullptr);

    // The conditions shown; a temperature of 0 while it follows T.
    const RunConditions& conditions() const { return conditions_; }
    // Whether the cell is seen as it is typed: at 1000 W/m² and its own T.
    bool atReference() const;
    // Back to 1000 W/m² and T, the material kept.
    void resetToReference();
    void setLight(double light);
    void setTemperature(double kelvin);  // unticks "T と同じ"
    void setMaterial(int index);         // into kMaterials; kMaterials.size() for "カスタム"
    // "カスタム" with these numbers, as a run recorded them; a number outside the core's ranges
    // is shown marked with the reason, and no cell is translated with it.
    void setCustomValues(const conditions::MaterialValues& values);
    // Shows `at` as a whole, a known material by its name and any other by its numbers,
    // without conditionsChanged: the caller shows the cell seen there itself.
    void showConditions(const RunConditions& at);
    // The cell's T, which the temperature shows while it follows it.
    void followCellTemperature(double T);

    QLineEdit* lightEdit() const { return lightEdit_; }
    // Where the slider's marks 100, 500 and 1000 are labelled, in the slider.
    QList<QRect> lightMarkRects() const;
    QLineEdit* temperatureEdit() const { return temperatureEdit_; }
    QComboBox* material() const { return material_; }
    QLineEdit* materialEdit(int k) const { return materialEdits_[k]; }

    // The slider's position of a light and back, for the logarithmic scale from 1 to 2000 W/m².
    static int lightPosition(double light);
    static double lightAt(int position);

signals:
    void conditionsChanged();

private:
    void lightTyped();
    void temperatureTyped();
    void materialChosen();
    void materialTyped(int box);  // the box just typed in, which a refusal marks
    void showTemperature();
    void showMaterialValues();
    void changed();

    RunConditions conditions_;
    double cellT_ = 300;
    QLineEdit* lightEdit_;
    QSlider* lightSlider_;
    QLineEdit* temperatureEdit_;
    QCheckBox* followsT_;
    QLabel* celsius_;
    QComboBox* material_;
    std::array<QLineEdit*, 3> materialEdits_;
    QPushButton* reset_;
    bool quiet_ = false;
};

}  // namespace helvarin::analysis
