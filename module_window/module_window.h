#pragma once

#include <QMainWindow>
#include <optional>

#include "cell_map.h"
#include "layout_panel.h"
#include "module/array_solver.h"
#include "module/layout_json.h"
#include "study/cell_analysis.h"

class QAction;
class QLabel;

namespace helvarin::kit {
class StatusLine;
}

namespace helvarin::modulewindow {

class ConditionsPanel;
class ModuleChart;
class ShadeHistory;

// The module window: the analysis window's cell, at the light and temperature it shows or at the
// window's own, in a module, string or array whose cells the mouse shades; the curves with every
// maximum, an operating point to drag, and at that point the power each cell dissipates and the
// bypass diodes that conduct. Every change is solved at once. The whole scenario is saved and
// opened as the layout file helvarin-module reads.
class ModuleWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Actions {
        QAction *openLayout, *saveLayout, *exportCurves, *record, *close, *clearShade, *toMaximum,
            *followAnalysis, *undo, *redo;
    };

    // Opens with the layout and shade it had when the last one closed.
    explicit ModuleWindow(QWidget* parent = nullptr);
    ~ModuleWindow() override;

    // The cell, as seven texts, at the window's light and temperature; it stops following the
    // analysis window's. A cell outside the model keeps the last.
    void setCell(const quantities::ParameterTexts& texts);
    // The analysis window's cell: its seven texts and the conditions it is seen at. Taken at
    // once while the window follows it (when next shown, while it is hidden), kept for when the
    // window is told to follow it again.
    void setAnalysisCell(const quantities::ParameterTexts& texts,
                         const module::LayoutConditions& at);
    // Follows the analysis window's cell from now on, taking it at once, or keeps its own.
    void setFollowing(bool follow);
    bool following() const { return following_; }
    // A layout file's JSON, as a notebook run or a file keeps it: its cell, conditions, shape and
    // shade replace the window's, which stops following the analysis window. False if it cannot
    // be read.
    bool setLayoutJson(const std::string& text);
    std::string layoutJson() const;
    // The scenario as helvarin-module reads it; false, said in the status line, when it cannot
    // be written or read. Opening asks before it replaces shade that no file or run holds.
    bool saveLayoutFile(const QString& path);
    bool openLayoutFile(const QString& path);
    // Says in the status line that 記録 made the notebook's run `name`.
    void showRecorded(const QString& name);

    // The brush on one cell of the module shown, as a drag over it does.
    void paintCell(int cell);
    void setOperatingVoltage(double V);
    void clearShade();
    // Writes the curves (.png, .svg) or the curve, its maxima and the operating point (.csv).
    bool exportTo(const QString& path);
    // One A4 page for a lesson (.pdf, or .png at 150 dpi): the shown module's shade and
    // dissipated power, the curves, the cell, the layout and the figures.
    bool writeHandout(const QString& path);
    // Offers 記録 for a notebook's runs.
    void setRecordingEnabled(bool enabled);

    const module::Layout& layout() const { return layout_; }
    const module::ArrayFigures& figures() const { return figures_; }
    const module::OperatingState& operatingState() const { return state_; }
    const quantities::ParameterTexts& texts() const { return texts_; }
    const module::LayoutConditions& conditions() const { return conditions_; }
    const Actions& actions() const { return actions_; }
    LayoutPanel* panel() const { return panel_; }
    ConditionsPanel* conditionsPanel() const { return conditionsPanel_; }
    CellMap* cellMap() const { return map_; }
    ModuleChart* chart() const { return chart_; }
    QString statusLine() const;
    // The figures below the curves: Voc, Isc, the maxima, the operating point, the hottest cell.
    QString figuresText() const;

    // Where the window keeps its layout between runs of the program.
    static QString settingsKey() { return QStringLiteral("moduleWindow/layout"); }

signals:
    void recordRequested(const quantities::ParameterTexts& texts,
                         const module::LayoutConditions& at, const std::string& layoutJson);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createPanels();
    // The cell at the conditions or the panel's shape taken into the layout without solving it;
    // false for a cell outside the model, which keeps the last.
    bool takeCell(const quantities::ParameterTexts& texts, const module::LayoutConditions& at);
    void takeConditions(const module::LayoutConditions& at);
    void takeAnalysisCell();
    // The layout's problem as the status line says it; nothing when it was read and solved.
    std::optional<QString> readLayout(const std::string& text);
    bool mayReplaceShade();
    void openWithDialog();
    void saveWithDialog();
    void takeShape();
    void shapeChanged();
    void solve();
    void shadeCell(int cell, double light);
    void showOperatingPoint();
    void exportWithDialog();
    void handoutWithDialog();
    void showStatus(const QString& text, bool problem);

    Actions actions_{};
    LayoutPanel* panel_;
    ConditionsPanel* conditionsPanel_;
    CellMap* map_;
    ModuleChart* chart_;
    QLabel* figuresText_;
    kit::StatusLine* status_;
    ShadeHistory* history_;
    std::vector<double> strokeBefore_;  // the light when the mouse began a stroke

    quantities::ParameterTexts texts_;
    module::LayoutConditions conditions_;
    quantities::InputValues inputs_{};
    struct AnalysisCell {
        quantities::ParameterTexts texts;
        module::LayoutConditions at;
    };
    std::optional<AnalysisCell> analysisCell_;
    bool following_ = false;
    bool analysisPending_ = false;  // an analysis cell to take when the window is next shown
    std::string keptJson_;          // the layout as the last file saved or opened, or run recorded
    QString filePath_;
    module::Layout layout_;
    std::optional<module::ArraySolver> solver_;
    module::ArrayFigures figures_{};
    std::vector<exact::CurvePoint> curve_;
    module::OperatingState state_{};
    std::optional<double> operatingVoltage_;  // none: the global maximum
    bool placed_ = false;
};

}  // namespace helvarin::modulewindow
