#pragma once

#include <QMainWindow>

#include "classic/calculation_state.h"
#include "classic/run.h"
#include "helvarin/paint_box.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace helvarin::analysis {
class AnalysisWindow;
class NotebookStore;
}

// The main window: the input and result boxes, "Go!", the chart box, the circuit picture and
// the File menu, over the calculation state that "Go!" works on.
class TForm1 : public QMainWindow, private helvarin::classic::RunObserver {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The area the layout's positions refer to, below the menu bar.
    QWidget* clientArea() const { return client_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    const helvarin::classic::CalculationState& state() const { return state_; }

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QLineEdit *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16;
    helvarin::PaintBox* PaintBox1;
    QLabel* Image1;
    QGroupBox *GroupBox1, *GroupBox2;
    QPushButton *Button1, *Button2;
    QMenuBar* MainMenu1;
    QMenu *N1, *View1;
    QAction *ClearChart1, *AnalysisWindow1, *N2, *Exit1;

    // The analysis window, once opened; one for the main window's life.
    helvarin::analysis::AnalysisWindow* analysisWindow() const { return analysisWindow_; }
    // The notebook every "Go!" adds its run to, shared with the analysis window; none by default.
    void setNotebook(helvarin::analysis::NotebookStore* notebook) { notebook_ = notebook; }

private:
    void Button1Click();
    void Button2Click();
    void N2Click();
    void Exit1Click();
    void ClearChart1Click();
    void AnalysisWindow1Click();
    void PaintBox1Paint();
    void DrawChart();
    helvarin::quantities::ParameterTexts inputTexts() const;
    void showAnalysisWindow(const helvarin::quantities::ParameterTexts& texts);

    void plot_point(double V, double I, int x, int y) override;
    void show_text(helvarin::quantities::ResultBox box, const std::string& text) override;
    void report_exp_overflow() override;

    QLineEdit* resultBox(helvarin::quantities::ResultBox box) const;

    QScrollArea* scrollArea_;
    QWidget* client_;
    helvarin::classic::CalculationState state_;
    helvarin::analysis::AnalysisWindow* analysisWindow_ = nullptr;
    helvarin::analysis::NotebookStore* notebook_ = nullptr;
};
