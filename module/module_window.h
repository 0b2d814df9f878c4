#pragma once

#include <QMainWindow>
#include <optional>

#include "cell_map.h"
#include "layout_panel.h"
#include "module/array_solver.h"
#include "study/cell_analysis.h"

class QAction;
class QLabel;

namespace helvarin::modulewindow {

class ModuleChart;

// The module window: the analysis window's cell in a module, string or array whose cells the
// mouse shades; the curves with every maximum, an operating point to drag, and at that point the
// power each cell dissipates and the bypass diodes that conduct. Every change is solved at once.
class ModuleWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Actions {
        QAction *exportCurves, *record, *close, *clearShade, *toMaximum;
    };

    // Opens with the layout and shade it had when the last one closed.
    explicit ModuleWindow(QWidget* parent = nullptr);
    ~ModuleWindow() override;

    // The cell, as the analysis window's seven texts; a cell outside the model keeps the last.
    void setCell(const ParameterTexts& texts);
    // A layout kept in a notebook run (the layout file's JSON); false if it cannot be read.
    bool setLayoutJson(const std::string& text);
    std::string layoutJson() const;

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
    const ParameterTexts& texts() const { return texts_; }
    const Actions& actions() const { return actions_; }
    LayoutPanel* panel() const { return panel_; }
    CellMap* cellMap() const { return map_; }
    ModuleChart* chart() const { return chart_; }
    QString statusLine() const;
    // The figures below the curves: Voc, Isc, the maxima, the operating point, the hottest cell.
    QString figuresText() const;

    // 90 % of the screen's available area, centred.
    static QRect openingGeometry(const QRect& available);
    // Where the window keeps its layout between runs of the program.
    static QString settingsKey() { return QStringLiteral("moduleWindow/layout"); }

signals:
    void recordRequested(const ParameterTexts& texts, const std::string& layoutJson);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createPanels();
    // The cell or the panel's shape taken into the layout without solving it; false for a cell
    // outside the model, which keeps the last.
    bool takeCell(const ParameterTexts& texts);
    void takeShape();
    void shapeChanged();
    void solve();
    void showOperatingPoint();
    void exportWithDialog();
    void handoutWithDialog();
    void showStatus(const QString& text, bool problem);

    Actions actions_{};
    LayoutPanel* panel_;
    CellMap* map_;
    ModuleChart* chart_;
    QLabel* figuresText_;
    QLabel* status_;

    ParameterTexts texts_;
    InputValues inputs_{};
    module::Layout layout_;
    std::optional<module::ArraySolver> solver_;
    module::ArrayFigures figures_{};
    std::vector<exact::CurvePoint> curve_;
    module::OperatingState state_{};
    std::optional<double> operatingVoltage_;  // none: the global maximum
    bool placed_ = false;
};

}  // namespace helvarin::modulewindow
