#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "analysis_chart.h"
#include "conditions/conditions.h"
#include "fit/fit.h"
#include "fit/fit_session.h"
#include "fit/typed_conditions.h"
#include "measurement/measurement.h"
#include "measurement/measurement_file.h"
#include "notebook/notebook.h"
#include "residual_chart.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace helvarin::analysis {

// Measured I–V curves over the live one, the fit of the five parameters to them with their
// standard errors and warnings, and the way back: the fitted values into the parameter panel.
// S and T come from the parameters, or from the file when it declares them and the user keeps
// them; the cells in series from a box of its own. The panel draws nothing on the charts: it
// hands out the curves to draw over the chart and the residuals to show. Of a file holding two sweeps the user
// fits the forward one, the reverse one or both. Each file (or each curve of a file whose
// curves differ) shows the light and temperature it was measured under, which the user may
// set; when they differ, the fit gives the cell at 1000 W/m² and the parameters' T whose
// translations, with the material of the window's conditions, fit them all.
class MeasurementPanel : public QGroupBox {
    Q_OBJECT

public:
    struct Actions {
        QAction *open, *add, *fit, *use, *shown, *remove;
    };

    explicit MeasurementPanel(QWidget* parent = nullptr);

    // Reads a measurement file and shows its points; a file that gives no curve is refused in
    // a message box and changes nothing. False when refused.
    bool openFile(const QString& path);
    void openWithDialog();
    // Adds a file's curves to those already shown, with their own light and temperature.
    bool addFile(const QString& path);
    void addWithDialog();
    // Fits the shown measurement; a refusal is shown in a message box. False when refused.
    bool fit();
    // Asks for the fitted values in the parameters, T kept (valuesChosen). When the curve spans
    // several cells or its Isc would be more current than a cell gives on S, and the file
    // declares no area, it first asks for the area of one cell and fits again on it; S is then
    // that area.
    void useFittedValues();
    // Takes the measurement and its fit off the chart and out of the panel.
    void removeMeasurement();
    // Shows or hides the measured points, the fit and the residuals; the chart's range follows.
    void setMeasurementShown(bool shown);
    bool measurementShown() const;
    // The notebook's runs changed: the run this panel's fit made hides or shows the measurement
    // with it, and removing that run removes the measurement.
    void followNotebook(const std::vector<NotebookRun>& runs);
    // Where the parameters' texts come from (S for a density column, S and T for the fit);
    // without a source, the default cell's.
    void setTextsSource(std::function<ParameterTexts()> texts);
    // Where the material that translates the cell between conditions comes from; without a
    // source, silicon.
    void setConditionsSource(std::function<RunConditions()> conditions);

    // What to draw over the chart: the measured points, then the fitted curve of each
    // condition, in volts of one cell and amperes; empty while nothing is shown.
    std::vector<ChartOverlay> overlays() const;

    const std::optional<measurement::MeasuredCurve>& measured() const { return measured_; }
    const std::optional<fit::Result>& result() const { return result_; }
    QSpinBox* cellsBox() const { return cells_; }

    const Actions& actions() const { return actions_; }

signals:
    void statusChanged(const QString& text, bool problem);
    void measurementOpened();
    // A fit ended: the measurement and the fit as a run of the notebook.
    void fitRecorded(const helvarin::NotebookRun& run);
    // The fitted values are to replace the parameters: the texts to put in.
    void valuesChosen(const helvarin::ParameterTexts& texts);
    // overlays() changed.
    void overlaysChanged();
    // The residuals of the fit, at the voltage of one of `cells` in series; none once the fit
    // is gone.
    void residualsChanged(const std::vector<helvarin::analysis::ResidualChart::Part>& parts,
                          int cells);
    void residualsShown(bool shown);

private:
    void createActions();
    void createContents();
    ParameterTexts texts() const;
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
    std::optional<fit::CellConditions> conditions(QString& problem,
                                                  std::vector<std::string>& warnings) const;

    Actions actions_{};
    std::function<ParameterTexts()> textsSource_;
    std::function<RunConditions()> conditionsSource_;
    // the material the last fit across conditions translated with, as the panel names it
    QString fitMaterial_;
    QLabel* source_;
    QSpinBox* cells_;
    QComboBox* sweep_;
    QCheckBox* fileValues_;
    QTableWidget* values_;
    QWidget* conditionsCaption_;
    QTableWidget* conditions_;
    QLabel* rms_;
    QLabel* warnings_;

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
    QStringList fitNames_;  // their names in the legend
    nlohmann::json recordedFit_;  // the `fit` of the run the last fit made
};

}  // namespace helvarin::analysis
