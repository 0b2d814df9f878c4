#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "analysis_chart.h"
#include "study/cell_analysis.h"

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;

namespace helvarin::analysis {

class FiguresTable;
class MeasurementPanel;
class NotebookStore;
class NotebookUi;
class ParameterPanel;
class ResidualChart;

// The analysis window: any cell, redrawn at every change, the exact curve and figures beside
// what the main window's grid finds. The parameters and the figures are docks, so that more
// panels can join them.
class AnalysisWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AnalysisWindow(QWidget* parent = nullptr);

    // Where "メイン画面の値を取り込む" takes its texts from; without one the button is hidden.
    void setMainTextsSource(std::function<ParameterTexts()> source);
    void takeMainTexts();
    void setTexts(const ParameterTexts& texts);

    // Writes the chart (.png at twice the screen resolution, .svg) or the figures and the
    // curve (.csv), by the file's suffix; false when the file could not be written.
    bool exportTo(const QString& path);
    void copyFigures();

    // Shows the runs notebook shared with the main window: its table, sweeps, file commands
    // and the runs over the chart. Once.
    void setNotebook(NotebookStore* store);
    NotebookUi* notebook() const { return notebook_; }

    ParameterPanel* parameters() const { return parameters_; }
    AnalysisChart* chart() const { return chart_; }
    FiguresTable* figures() const { return figures_; }
    MeasurementPanel* measurement() const { return measurement_; }
    ResidualChart* residuals() const { return residuals_; }
    QString statusLine() const;
    const std::optional<CellAnalysis>& analysis() const { return analysis_; }

    // 90 % of the screen's available area, centred: the size the window opens with when it
    // remembers none.
    static QRect openingGeometry(const QRect& available);
    // Where the window keeps its size, position and docks between runs.
    static QString settingsGroup() { return QStringLiteral("analysisWindow"); }

    QAction* viewAction(ChartKind kind) const { return viewActions_[static_cast<int>(kind)]; }
    QAction *gridPointsAction, *generatorSignAction, *tangentsAction, *mainRangeAction;
    QAction *resetZoomAction, *exportAction, *copyAction, *takeMainAction, *closeAction;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreLayout();
    void saveLayout() const;
    void createActions();
    void createMenus();
    void createToolBar();
    void createPanels();
    void createMeasurementPanel();
    void analyseTexts();
    void optionsChanged();
    void exportWithDialog();
    void showStatus(const QString& text, bool problem);

    ParameterPanel* parameters_;
    QPushButton* takeMainButton_;
    AnalysisChart* chart_;
    FiguresTable* figures_;
    MeasurementPanel* measurement_;
    ResidualChart* residuals_;
    QLabel* status_;
    QActionGroup* viewGroup_;
    QAction* viewActions_[3];
    std::function<ParameterTexts()> mainTexts_;
    std::optional<CellAnalysis> analysis_;
    NotebookUi* notebook_ = nullptr;
    bool layoutRestored_ = false;
};

}  // namespace helvarin::analysis
