#include "Unit4.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

#include "analysis_window.h"
#include "application.h"
#include "classic/chart_frame.h"
#include "classic/run_messages.h"
#include "classic/window_layout.h"
#include "control_layout.h"
#include "helvarin/chart_drawing.h"
#include "helvarin/colours.h"
#include "language_menu.h"
#include "message_box.h"
#include "notebook/notebook_runs.h"
#include "notebook_store.h"
#include "undetermined_message.h"

namespace {

// The layout was made for a 725 × 648 window; with a 4-pixel sizing frame, a 19-pixel caption
// and a 20-pixel menu bar that leaves 717 × 601 for the controls, which reach to 713 × 593.
constexpr int kClientWidth = helvarin::classic::kClassicClientWidth;
constexpr int kClientHeight = helvarin::classic::kClassicClientHeight;
constexpr int kLeft = 150;
constexpr int kTop = 124;

// A menu entry's caption in the program's language, from the classic window's one menu table.
QString menuCaption(const char* name) {
    return QCoreApplication::translate(helvarin::classic::kClassicMenuContext.data(),
                                       helvarin::classic::classic_menu_caption(name));
}

template <class Control>
Control* control(QWidget* client, const QString& name) {
    return client->findChild<Control*>(name);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Helvarin"));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    N1 = MainMenu1->addMenu(menuCaption("N1"));
    N1->setObjectName(QStringLiteral("N1"));
    ClearChart1 = N1->addAction(menuCaption("ClearChart1"));
    ClearChart1->setObjectName(QStringLiteral("ClearChart1"));
    AnalysisWindow1 = N1->addAction(menuCaption("AnalysisWindow1"));
    AnalysisWindow1->setObjectName(QStringLiteral("AnalysisWindow1"));
    N2 = N1->addAction(menuCaption("N2"));
    N2->setObjectName(QStringLiteral("N2"));
    Exit1 = N1->addAction(menuCaption("Exit1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    View1 = MainMenu1->addMenu(menuCaption("View1"));
    View1->setObjectName(QStringLiteral("View1"));
    addLanguageMenu(View1);

    // A window smaller than the layout scrolls; a larger one leaves the controls in place.
    client_ = new QWidget;
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setFont(layoutFont(kWindowFont));
    buildLayout(client_, form1Layout());
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(client_);
    setCentralWidget(scrollArea_);

    QLineEdit** edits[] = {&Edit1, &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,
                           &Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16};
    for (int i = 0; i < 16; ++i) {
        *edits[i] = control<QLineEdit>(client_, QStringLiteral("Edit%1").arg(i + 1));
    }
    PaintBox1 = control<helvarin::PaintBox>(client_, "PaintBox1");
    Image1 = control<QLabel>(client_, "Image1");
    GroupBox1 = control<QGroupBox>(client_, "GroupBox1");
    GroupBox2 = control<QGroupBox>(client_, "GroupBox2");
    Button1 = control<QPushButton>(client_, "Button1");
    Button2 = control<QPushButton>(client_, "Button2");

    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/circuit.png")));
    PaintBox1->OnPaint = eventHandler(this, &TForm1::PaintBox1Paint);
    connect(Button1, &QPushButton::clicked, this, eventHandler(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, eventHandler(this, &TForm1::Button2Click));
    connect(ClearChart1, &QAction::triggered, this, eventHandler(this, &TForm1::ClearChart1Click));
    connect(AnalysisWindow1, &QAction::triggered, this,
            eventHandler(this, &TForm1::AnalysisWindow1Click));
    connect(N2, &QAction::triggered, this, eventHandler(this, &TForm1::N2Click));
    connect(Exit1, &QAction::triggered, this, eventHandler(this, &TForm1::Exit1Click));

    for (int i = 0; i < helvarin::quantities::kInputs; ++i) {
        (*edits[i])->setText(QString::fromStdString(helvarin::quantities::kDefaultTexts[i]));
    }
    for (int i = helvarin::quantities::kInputs; i < 16; ++i)
        (*edits[i])->setText(QStringLiteral("0"));
    Edit1->setFocus();

    move(kLeft, kTop);
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

void TForm1::Button1Click() {
    const helvarin::quantities::ParameterTexts texts = inputTexts();
    // One scan draws the run here and records it for the notebook, which gets it even when a
    // fault ends the run.
    const auto keep = [this](helvarin::notebook::NotebookRun run) {
        if (notebook_ != nullptr) notebook_->add(std::move(run));
    };
    if (showUndeterminedFigures(helvarin::notebook::go_and_record(state_, texts, *this, keep))) {
        showAnalysisWindow(texts);
    }
}

void TForm1::Button2Click() { close(); }

void TForm1::N2Click() { close(); }

void TForm1::Exit1Click() { close(); }

// The chart box keeps its picture, so only clearing it draws the bare frame again.
void TForm1::ClearChart1Click() { DrawChart(); }

void TForm1::AnalysisWindow1Click() { showAnalysisWindow(inputTexts()); }

// Shows the analysis window beside this one with the given texts; it stays open, one instance,
// until it is closed or the program ends.
void TForm1::showAnalysisWindow(const helvarin::quantities::ParameterTexts& texts) {
    if (analysisWindow_ == nullptr) {
        analysisWindow_ = new helvarin::analysis::AnalysisWindow(this);
        analysisWindow_->setWindowFlag(Qt::Window);
        analysisWindow_->setMainTextsSource([this] { return inputTexts(); });
        if (notebook_ != nullptr) analysisWindow_->setNotebook(notebook_);
    }
    analysisWindow_->setTexts(texts);
    analysisWindow_->show();
    analysisWindow_->raise();
    analysisWindow_->activateWindow();
}

helvarin::quantities::ParameterTexts TForm1::inputTexts() const {
    const QLineEdit* inputs[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    helvarin::quantities::ParameterTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = inputs[i]->text().toStdString();
    return texts;
}

// The box's first paint draws the frame; later paints show the box's picture as it stands.
void TForm1::PaintBox1Paint() { DrawChart(); }

// Draws the bare frame and records the box's size and axis position, from which the next run
// takes its plot scales.
void TForm1::DrawChart() {
    helvarin::draw_chart_frame(
        PaintBox1->canvas(),
        helvarin::classic::lay_out_chart(state_, PaintBox1->width(), PaintBox1->height()));
}

void TForm1::plot_point(double, double, int x, int y) {
    PaintBox1->canvas().Pixels(x, y, helvarin::clRed);
}

void TForm1::show_text(helvarin::quantities::ResultBox box, const std::string& text) {
    resultBox(box)->setText(QString::fromStdString(text));
}

void TForm1::report_exp_overflow() {
    const std::string_view report = helvarin::classic::exp_overflow_report();
    reportMathError(QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size())));
}

QLineEdit* TForm1::resultBox(helvarin::quantities::ResultBox box) const {
    QLineEdit* const boxes[helvarin::quantities::kResultBoxes] = {
        Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16};
    return boxes[static_cast<int>(box)];
}
