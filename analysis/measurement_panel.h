#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "conditions/conditions.h"
#include "fit/fit.h"
#include "fit/fit_session.h"
#include "measurement/measurement.h"
#include "measurement/measurement_file.h"
#include "notebook/notebook.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QSpinBox;
class QTableWidget;

namespace helvarin::analysis {

class AnalysisChart;
struct ChartOptions;
class ParameterPanel;
class ResidualChart;

// Measured I–V curves over the live one, the fit of the five parameters to them with their
// standard errors and warnings, and the way back: the fitted values into the parameter panel.
// S and T come from the parameter panel, or from the file when it declares them and the user
// keeps them; the cells in series from a box of its own. Of a file holding two sweeps the user
// fits the forward one, the reverse one or both. Each file (or each curve of a file whose
// curves differ) shows the light and temperature it was measured under, which the user may
// set; when they differ, the fit gives the cell at 1000 W/m² and the parameters' T whose
// translations, with the material the light and temperature panel has chosen, fit them all.
class MeasurementPanel : public QGroupBox {
    Q_OBJECT

public:
    struct Actions {
        QAction *open, *add, *fit, *use, *shown, *remove;
    };

    MeasurementPanel(ParameterPanel* parameters, AnalysisChart* chart, ResidualChart* residuals,
                     QWidget* parent = nullptr);

    // Reads a measurement file and shows its points; a file that gives no curve is refused in
    // a message box and changes nothing. False when refused.
    bool openFile(const QString& path);
    void openWithDialog();
    // Adds a file's curves to those already shown, with their own light and temperature.
    bool addFile(const QString& path);
    void addWithDialog();
    // Fits the shown measurement; a refusal is shown in a message box. False when refused.
    bool fit();
    // Writes the fitted values into the parameter panel, keeping T. When the curve spans several
    // cells or its Isc would be more current than a cell gives on S, and the file declares no
    // area, it first asks for the area of one cell and fits again on it; S is then that area.
    void useFittedValues();
    // Takes the measurement and its fit off the chart and out of the panel.
    void removeMeasurement();
    // Shows or hides the measured points, the fit and the residuals; the chart's range follows.
    void setMeasurementShown(bool shown);
    bool measurementShown() const;
    // The notebook's runs changed: the run this panel's fit made hides or shows the measurement
    // with it, and removing that run removes the measurement.
    void followNotebook(const std::vector<notebook::NotebookRun>& runs);
    // Lets files dropped anywhere on `window` open as measurements.
    void acceptDropsOn(QWidget* window);
    // Where the material that translates the cell between conditions comes from; without a
    // source, silicon.
    void setConditionsSource(std::function<conditions::RunConditions()> conditions);

    const std::optional<measurement::MeasuredCurve>& measured() const { return measured_; }
    const std::optional<fit::Result>& result() const { return result_; }
    QSpinBox* cellsBox() const { return cells_; }
    QScatterSeries* measuredSeries() const { return measuredSeries_; }
    QLineSeries* fittedSeries() const { return fittedSeries_; }

    const Actions& actions() const { return actions_; }

signals:
    void statusChanged(const QString& text, bool problem);
    void measurementOpened();
    // A fit ended: the measurement and the fit as a run of the notebook.
    void fitRecorded(const helvarin::notebook::NotebookRun& run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createContents();
    void fillOverlays(const ChartOptions& options);
    void showResult();
    void fitTableHeight(QTableWidget* table);
    bool loadFile(const QString& path, bool add);
    void fillConditions();
    void showStatedConditions(bool stated);
    std::optional<std::vector<fit::RowConditions>> curveConditions(
        double temperature, QString& problem, std::vector<std::string>& warnings) const;
    void clearResult();
    bool askCellArea();
    void refuse(const QString& title, const QString& reason);
    std::optional<fit::CurveConditions> conditions(QString& problem,
                                                   std::vector<std::string>& warnings) const;
    QLineSeries* fittedSeriesFor(std::size_t k);

    Actions actions_{};
    std::function<conditions::RunConditions()> conditionsSource_;
    // the material the last fit across conditions translated with, as the panel names it
    QString fitMaterial_;
    ParameterPanel* parameters_;
    AnalysisChart* chart_;
    ResidualChart* residuals_;
    QLabel* source_;
    QSpinBox* cells_;
    QComboBox* sweep_;
    QCheckBox* fileValues_;
    QTableWidget* values_;
    QWidget* conditionsCaption_;
    QTableWidget* conditions_;
    QLabel* rms_;
    QLabel* warnings_;
    QScatterSeries* measuredSeries_;
    QLineSeries* fittedSeries_;

    QString path_;  // the first file's
    std::vector<fit::SessionFile> files_;
    std::vector<fit::ConditionRow> rows_;  // the rows of the conditions table
    std::optional<measurement::MeasuredCurve> measured_;  // the first file's first curve
    std::optional<fit::Result> result_;
    fit::CurveConditions fitConditions_;
    bool areaFromFile_ = false;        // the last fit's S is the one the file declares
    std::optional<double> cellArea_;  // the area of one cell just given, for the fit it asked for
    std::vector<fit::Curve> fittedCurves_;  // the points the fit was made to, curve by curve
    std::vector<std::vector<exact::CurvePoint>> drawnFits_;  // the fitted curve of each condition
    std::vector<QLineSeries*> moreFittedSeries_;  // the fitted curves after the first
    nlohmann::json recordedFit_;  // the `fit` of the run the last fit made
};

}  // namespace helvarin::analysis
