#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "notebook/notebook.h"
#include "notebook/run_figures.h"
#include "notebook/sweep.h"

class QAction;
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

// A sweep: one input, the light or the cell temperature from, to, in steps, linearly or
// logarithmically, over the current cell seen where the light panel says, added to the notebook
// as one group. Its chart plots a figure of a group's runs against what was swept: the exact
// figure as a line, the grid's as points; for Voc and Isc against the light and Voc against
// the temperature, the fitted line and what it teaches below the chart.
class SweepPanel : public QWidget {
    Q_OBJECT

public:
    SweepPanel(NotebookStore* store, std::function<quantities::ParameterTexts()> baseTexts,
               QWidget* parent = nullptr);

    // Where the current cell is seen; without a source, as it is typed.
    void setConditionsSource(std::function<conditions::RunConditions()> conditions);

    // The sweep the boxes describe, or why there is none.
    std::optional<notebook::Sweep> sweep(QString* problem) const;
    void setSweep(const notebook::Sweep& sweep);
    // Adds the sweep to the notebook; false (and the reason below the boxes) when it cannot.
    bool addSweep();

    // The group whose figures the chart plots.
    void showGroup(int group);
    int shownGroup() const { return group_; }
    void setFigure(int figure);

    QLineSeries* exactSeries() const { return exact_; }
    QScatterSeries* gridSeries() const { return grid_; }
    QLineSeries* lessonSeries() const { return lessonLine_; }
    // What the fitted line says; empty when the chart has no lesson.
    QString lessonText() const;
    // "スイープを追加", for a menu.
    QAction* addSweepAction() const { return addSweepAction_; }

private:
    void plot();
    void showLesson(const std::vector<const notebook::NotebookRun*>& runs,
                    const notebook::FigureAgainstInput& f);
    // Typical ranges for the light and the temperature, when one of them is chosen.
    void parameterChosen(int parameter);

    NotebookStore* store_;
    std::function<quantities::ParameterTexts()> baseTexts_;
    std::function<conditions::RunConditions()> conditions_;
    QComboBox *parameter_, *figure_;
    QLineEdit *from_, *to_;
    QSpinBox* steps_;
    QCheckBox* logarithmic_;
    QPushButton* sweepButton_;
    QAction* addSweepAction_;
    QLabel* problem_;
    QChartView* chartView_;
    QLineSeries* exact_;
    QScatterSeries* grid_;
    QLineSeries* lessonLine_;
    QLabel* lesson_;
    int group_ = 0;
};

}  // namespace helvarin::analysis
