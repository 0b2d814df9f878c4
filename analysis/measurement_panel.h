#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>
#include <vector>

#include "fit/fit.h"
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

// A measured I–V curve over the live one, the fit of the five parameters to it with their
// standard errors and warnings, and the way back: the fitted values into the parameter panel.
// S and T come from the parameter panel, or from the file when it declares them and the user
// keeps them; the cells in series from a box of its own. Of a file holding two sweeps the user
// fits the forward one, the reverse one or both.
class MeasurementPanel : public QGroupBox {
    Q_OBJECT

public:
    struct Actions {
        QAction *open, *fit, *use, *shown, *remove;
    };

    MeasurementPanel(ParameterPanel* parameters, AnalysisChart* chart, ResidualChart* residuals,
                     QWidget* parent = nullptr);

    // Reads a measurement file and shows its points; a file that gives no curve is refused in
    // a message box and changes nothing. False when refused.
    bool openFile(const QString& path);
    void openWithDialog();
    // Fits the shown measurement; a refusal is shown in a message box. False when refused.
    bool fit();
    // Writes the fitted values into the parameter panel, keeping S and T.
    void useFittedValues();
    // Takes the measurement and its fit off the chart and out of the panel.
    void removeMeasurement();
    // Shows or hides the measured points, the fit and the residuals; the chart's range follows.
    void setMeasurementShown(bool shown);
    bool measurementShown() const;
    // The notebook's runs changed: the run this panel's fit made hides or shows the measurement
    // with it, and removing that run removes the measurement.
    void followNotebook(const std::vector<NotebookRun>& runs);
    // Lets files dropped anywhere on `window` open as measurements.
    void acceptDropsOn(QWidget* window);

    const std::optional<measurement::MeasuredCurve>& measured() const { return measured_; }
    const std::optional<fit::Result>& result() const { return result_; }
    QSpinBox* cellsBox() const { return cells_; }
    QComboBox* sweepBox() const { return sweep_; }
    QCheckBox* fileValuesBox() const { return fileValues_; }
    QTableWidget* valuesTable() const { return values_; }
    QLabel* warningsLabel() const { return warnings_; }
    QScatterSeries* measuredSeries() const { return measuredSeries_; }
    QLineSeries* fittedSeries() const { return fittedSeries_; }

    const Actions& actions() const { return actions_; }

signals:
    void statusChanged(const QString& text, bool problem);
    void measurementOpened();
    // A fit ended: the measurement and the fit as a run of the notebook.
    void fitRecorded(const helvarin::NotebookRun& run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createContents();
    void fillOverlays(const ChartOptions& options);
    void showResult();
    void fitValuesHeight();
    void clearResult();
    void refuse(const QString& title, const QString& reason);
    std::optional<fit::Conditions> conditions(QString& problem) const;
    std::vector<fit::Curve> chosenCurves() const;

    Actions actions_{};
    ParameterPanel* parameters_;
    AnalysisChart* chart_;
    ResidualChart* residuals_;
    QLabel* source_;
    QSpinBox* cells_;
    QComboBox* sweep_;
    QCheckBox* fileValues_;
    QTableWidget* values_;
    QLabel* rms_;
    QLabel* warnings_;
    QScatterSeries* measuredSeries_;
    QLineSeries* fittedSeries_;

    QString path_;
    std::optional<measurement::MeasurementFile> file_;
    std::optional<measurement::MeasuredCurve> measured_;  // the file's first curve
    std::optional<fit::Result> result_;
    fit::Conditions fitConditions_;
    std::vector<fit::Curve> fittedCurves_;  // the points the fit was made to, curve by curve
    std::vector<exact::CurvePoint> fittedCurve_;
    nlohmann::json recordedFit_;  // the `fit` of the run the last fit made
};

}  // namespace helvarin::analysis
