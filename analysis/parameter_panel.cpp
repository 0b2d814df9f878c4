/*
 * Pairs a text box with a slider for each input and keeps the texts as the values that count.
 * Typing emits textsChanged; moving a slider writes into its box, which emits the same signal by
 * the same path. The way back is followValues(), which moves the sliders silently so that the two
 * cannot drive each other in a loop. One index serves the boxes, the sliders and kInputQuantities
 * alike.
 */
#include "parameter_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "classic/number_text.h"
#include "problem_palette.h"
#include "quantity_slider.h"

using helvarin::classic::decimal_separator;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::InputValues;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;
using helvarin::study::InputProblem;

namespace helvarin::analysis {
namespace {

// Three significant digits, written with the decimal symbol the boxes read.
QString sliderText(double value) {
    // QString::number() writes a point whatever the locale, so the symbol is exchanged afterwards:
    // 0.025123 becomes "0.0251", or "0,0251" where the comma is used.
    QString text = QString::number(value, 'g', 3);
    return text.replace(QLatin1Char('.'), QString::fromStdString(decimal_separator()));
}

// A marked box changes colour only: a frame of its own would change its size and shift the panel.

}  // namespace

ParameterPanel::ParameterPanel(QWidget* parent) : QGroupBox(parent) {
    auto* grid = new QGridLayout(this);
    for (int box = 0; box < kInputs; ++box) {
        const InputQuantity& s = kInputQuantities[box];
        auto* caption = new QLabel(QString::fromUtf8(s.name), this);
        auto* edit = new QLineEdit(this);
        // Object names count from 1, while box indexes count from 0.
        edit->setObjectName(QStringLiteral("input%1").arg(box + 1));
        edit->setAccessibleName(QString::fromUtf8(s.name));
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.000000000")));
        caption->setBuddy(edit);
        auto* slider = new QSlider(Qt::Horizontal, this);
        kit::setQuantitySteps(slider);
        slider->setMinimumWidth(120);
        slider->setAccessibleName(QString::fromUtf8(s.name));
        grid->addWidget(caption, box, 0);
        grid->addWidget(edit, box, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(s.unit), this), box, 2);
        grid->addWidget(slider, box, 3);
        edits_[box] = edit;
        sliders_[box] = slider;
        // textChanged also fires for text set by code, which lets slider moves through;
        // settingTexts_ holds it back while setTexts() fills the boxes one by one.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!settingTexts_) emit textsChanged();
        });
        connect(slider, &QSlider::valueChanged, this,
                [this, box](int position) { sliderMoved(box, position); });
    }
    grid->setColumnStretch(3, 1);
}

ParameterTexts ParameterPanel::texts() const {
    ParameterTexts texts;
    for (int box = 0; box < kInputs; ++box) texts[box] = edits_[box]->text().toStdString();
    return texts;
}

void ParameterPanel::setTexts(const ParameterTexts& texts) {
    settingTexts_ = true;
    for (int box = 0; box < kInputs; ++box) {
        edits_[box]->setText(QString::fromStdString(texts[box]));
    }
    settingTexts_ = false;
    // Emitted even if no text differed from before.
    emit textsChanged();
}

void ParameterPanel::markProblem(const InputProblem& problem) {
    // Clearing first keeps at most one box marked and restores that box's palette before a new one
    // is derived from it. problem.box must be a valid index, as it is used unchecked.
    clearProblem();
    marked_ = problem.box;
    QLineEdit* edit = edits_[problem.box];
    edit->setPalette(kit::problemPalette(edit->palette()));
    edit->setToolTip(QString::fromStdString(problem.reason));
}

void ParameterPanel::clearProblem() {
    if (marked_ < 0) return;
    // A default palette drops the box's own colours, so it takes the inherited ones again.
    edits_[marked_]->setPalette(QPalette());
    edits_[marked_]->setToolTip(QString());
    marked_ = -1;
}

void ParameterPanel::followValues(const InputValues& values) {
    for (int box = 0; box < kInputs; ++box) {
        // Without the blocker the moved slider would write its rounded value back: a typed 0.12345
        // would turn into three digits.
        const QSignalBlocker blocker(sliders_[box]);
        sliders_[box]->setValue(kit::sliderPosition(kInputQuantities[box], values[box]));
    }
}

void ParameterPanel::sliderMoved(int box, int position) {
    edits_[box]->setText(sliderText(kit::sliderValue(kInputQuantities[box], position)));
}

}  // namespace helvarin::analysis
