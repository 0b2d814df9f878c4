#pragma once

#include <QMainWindow>
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
#include <optional>

#include "analysis_chart.h"
#include "conditions/cell_presets.h"
#include "notebook/notebook.h"
#include "study/cell_analysis.h"

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;

namespace helvarin::kit {
class StatusLine;
}

namespace helvarin::modulewindow {
class ModuleWindow;
}

namespace helvarin::analysis {

class FiguresTable;
class LightPanel;
class MeasurementPanel;
class NotebookCommands;
class NotebookPanel;
class NotebookStore;
class ParameterPanel;
class ResidualChart;
class RunOverlays;
class SweepPanel;

// The analysis window: any cell, redrawn at every change, the exact curve and figures beside
// what the main window's grid finds. The window places every panel itself and hands each what
// it needs; the panels report through one status line.
class AnalysisWindow : public QMainWindow {
    Q_OBJECT

public:
    struct ViewActions {
        std::array<QAction*, 3> kinds;  // by ChartKind
        QAction *gridPoints, *generatorSign, *tangents, *mainRange, *resetZoom, *referenceLight;
    };
    struct FileActions {
        QAction *exportChart, *copyFigures, *takeMain, *openModule, *close;
    };

    explicit AnalysisWindow(QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    // Where "メイン画面の値を取り込む" takes its texts from; without one the button is hidden.
    void setMainTextsSource(std::function<ParameterTexts()> source);
    void takeMainTexts();
    void setTexts(const ParameterTexts& texts);

    // Writes the chart (.png at twice the screen resolution, .svg) or the figures and the
    // curve (.csv), by the file's suffix; false when the file could not be written.
    bool exportTo(const QString& path);
    // One A4 page for a lesson (.pdf, or .png at 150 dpi): the chart, the cell, its conditions
    // and the figures; false when it could not be written.
    bool writeHandout(const QString& path);
    void copyFigures();
    // Shows the module window with the current cell; the window keeps its layout and shade
    // between openings.
    void openModule();
    modulewindow::ModuleWindow* moduleWindow() const { return module_.get(); }

    // Shows the runs notebook shared with the main window: its table, sweeps, file commands
    // and the runs over the chart. Once.
    void setNotebook(NotebookStore* store);

    const ViewActions& viewActions() const { return view_; }
    const FileActions& fileActions() const { return file_; }

    ParameterPanel* parameters() const { return parameters_; }
    LightPanel* light() const { return light_; }
    AnalysisChart* chart() const { return chart_; }
    FiguresTable* figures() const { return figures_; }
    MeasurementPanel* measurement() const { return measurement_; }
    ResidualChart* residuals() const { return residuals_; }
    // The notebook's parts, once there is a notebook.
    NotebookCommands* notebook() const { return notebook_; }
    NotebookPanel* notebookPanel() const { return notebookPanel_; }
    SweepPanel* sweeps() const { return sweeps_; }
    RunOverlays* overlays() const { return overlays_; }
    QDockWidget* notebookDock() const { return notebookDock_; }
    QDockWidget* sweepDock() const { return sweepDock_; }

    // The last message: what the grid accepted, a problem, or what a command did.
    QString statusLine() const;
    // Which autosave file the notebook goes to, when it is not the usual one, and why it could
    // not be written; empty when all is well.
    QString autosaveLine() const;
    const std::optional<CellAnalysis>& analysis() const { return analysis_; }

    // Where the window keeps its size, position and docks between runs.
    static QString settingsGroup() { return QStringLiteral("analysisWindow"); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void restoreLayout();
    void saveLayout() const;
    void createActions();
    void createMenus();
    void createToolBar();
    void createPanels();
    void createMeasurementPanel();
    void createNotebookPanels(NotebookStore* store);
    void createNotebookMenus();
    QDockWidget* addDock(const QString& title, const QString& name, QWidget* panel,
                         Qt::DockWidgetArea area);
    void analyseTexts();
    // The texts of the notebook's run at `index`, seen as they are typed, with the run's
    // material; its efficiency stays reckoned against the run's light while its texts stand
    // unchanged.
    void showRun(std::size_t index);
    // showRun on the user's command, which Ctrl+Z takes back.
    void rememberCell();
    void useRun(std::size_t index);
    void chooseRun(std::size_t index);
    // The module window with the layout a chosen run holds, asking before it replaces shade no
    // run keeps.
    void showRunModule(const nlohmann::json& chosen);
    // The cell as typed and the conditions it is seen at, as they were.
    void restoreCell(const ParameterTexts& texts, const RunConditions& at);
    // The light [W/m²] the shown cell's efficiency is reckoned against.
    double efficiencyLight(const ParameterTexts& texts) const;
    // Shows the module window with `cell`, or else the parameters' cell.
    void showModule();
    bool mayReplaceModule();
    void optionsChanged();
    void exportWithDialog();
    void handoutWithDialog();
    void choosePreset(const conditions::CellPreset& preset);
    void notebookFileChanged();
    void showStatus(const QString& text, bool problem);

    ViewActions view_{};
    FileActions file_{};
    QActionGroup* viewGroup_;
    QMenu* fileMenu_;
    ParameterPanel* parameters_;
    LightPanel* light_;
    QPushButton* takeMainButton_;
    QPushButton* moduleButton_;
    AnalysisChart* chart_;
    FiguresTable* figures_;
    MeasurementPanel* measurement_;
    ResidualChart* residuals_;
    kit::StatusLine* status_;
    QLabel* autosave_;
    std::function<ParameterTexts()> mainTexts_;
    std::optional<CellAnalysis> analysis_;
    // The texts of the run last chosen in the notebook, and the light it was recorded at.
    struct ShownRun {
        ParameterTexts texts;
        double light;
    };
    std::optional<ShownRun> shownRun_;

    NotebookStore* store_ = nullptr;
    NotebookCommands* notebook_ = nullptr;
    NotebookPanel* notebookPanel_ = nullptr;
    SweepPanel* sweeps_ = nullptr;
    RunOverlays* overlays_ = nullptr;
    QDockWidget *notebookDock_ = nullptr, *sweepDock_ = nullptr;
    bool layoutRestored_ = false;
    // A window of its own, not a child: its keys repeat this window's for the same commands.
    std::unique_ptr<modulewindow::ModuleWindow> module_;
};

}  // namespace helvarin::analysis
