#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "notebook/notebook.h"
#include "notebook/sweep.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;

namespace helvarin::analysis {

class NotebookStore;

// A sweep: one input from, to, in steps, linearly or logarithmically, over the current texts,
// added to the notebook as one group. Its chart plots a figure of a group's runs against the
// swept input: the exact figure as a line, the grid's as points.
class SweepPanel : public QWidget {
    Q_OBJECT

public:
    SweepPanel(NotebookStore* store, std::function<ParameterTexts()> baseTexts,
               QWidget* parent = nullptr);

    // The sweep the boxes describe, or why there is none.
    std::optional<Sweep> sweep(QString* problem) const;
    void setSweep(const Sweep& sweep);
    // Adds the sweep to the notebook; false (and the reason below the boxes) when it cannot.
    bool addSweep();

    // The group whose figures the chart plots.
    void showGroup(int group);
    int shownGroup() const { return group_; }
    void setFigure(int figure);

    QChartView* chartView() const { return chartView_; }
    QLineSeries* exactSeries() const { return exact_; }
    QScatterSeries* gridSeries() const { return grid_; }
    QPushButton* sweepButton() const { return sweepButton_; }

private:
    void plot();

    NotebookStore* store_;
    std::function<ParameterTexts()> baseTexts_;
    QComboBox *parameter_, *figure_;
    QLineEdit *from_, *to_;
    QSpinBox* steps_;
    QCheckBox* logarithmic_;
    QPushButton* sweepButton_;
    QLabel* problem_;
    QChartView* chartView_;
    QLineSeries* exact_;
    QScatterSeries* grid_;
    int group_ = 0;
};

}  // namespace helvarin::analysis
