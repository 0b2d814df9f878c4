#pragma once

#include <QGroupBox>
#include <array>

#include "study/cell_analysis.h"

class QLineEdit;
class QSlider;

namespace helvarin::analysis {

// The seven inputs, each a text box read as the main window reads it and a slider beside it
// (logarithmic for Jph, Jo and Rsh). Moving a slider writes its value into the box.
class ParameterPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ParameterPanel(QWidget* parent = nullptr);

    quantities::ParameterTexts texts() const;
    // Sets every box at once, with one textsChanged.
    void setTexts(const quantities::ParameterTexts& texts);

    // Colours the box red with the reason as its tooltip; nothing else is marked and nothing
    // moves.
    void markProblem(const study::InputProblem& problem);
    void clearProblem();
    // Puts the sliders where the values lie, without touching the boxes.
    void followValues(const quantities::InputValues& values);

    QLineEdit* edit(int box) const { return edits_[box]; }
    QSlider* slider(int box) const { return sliders_[box]; }
    int markedBox() const { return marked_; }

signals:
    void textsChanged();

private:
    void sliderMoved(int box, int position);

    std::array<QLineEdit*, quantities::kInputs> edits_;
    std::array<QSlider*, quantities::kInputs> sliders_;
    int marked_ = -1;
    bool settingTexts_ = false;
};

}  // namespace helvarin::analysis
