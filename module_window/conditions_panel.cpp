/*
 * Turns typed light and temperature into numbers and announces those that parse and pass the
 * core's check. A listener usually answers an announcement by calling showConditions while the
 * signal is still being delivered, and typing_ tells that call which box the user is in. The boxes
 * are therefore written by the user and by the owner alike, without the two fighting over the
 * text.
 */
#include "conditions_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "module/module_words.h"
#include "notebook/sweep.h"
#include "problem_palette.h"
#include "window_texts.h"

using helvarin::classic::exact_parameter_text;
using helvarin::classic::read_parameter;
using helvarin::common::Exception;

namespace helvarin::modulewindow {
namespace {

// The box's number if it reads and `problem` finds nothing in it; otherwise the box is marked.
std::optional<double> readBox(QLineEdit* edit,
                              const std::function<std::optional<std::string>(double)>& problem) {
    // Text that does not parse arrives as an exception, a number out of range as a returned
    // reason. Both end the same way: the box is marked and the caller gets no value.
    try {
        const double value = read_parameter(edit->text().toStdString());
        if (const auto why = problem(value)) {
            kit::markProblem(edit, QString::fromStdString(*why));
            return std::nullopt;
        }
        // An accepted number takes away the mark an earlier attempt left.
        kit::markProblem(edit, {});
        return value;
    } catch (const Exception& e) {
        kit::markProblem(edit, QString::fromStdString(e.Message));
        return std::nullopt;
    }
}

QString numberText(double value) { return QString::fromStdString(exact_parameter_text(value)); }

}  // namespace

ConditionsPanel::ConditionsPanel(QWidget* parent) : QWidget(parent) {
    light_ = new QLineEdit(this);
    light_->setObjectName(QStringLiteral("moduleLight"));
    temperature_ = new QLineEdit(this);
    temperature_->setObjectName(QStringLiteral("moduleTemperature"));
    material_ = new QLabel(this);
    follow_ = new QCheckBox(tr("解析ウィンドウのセルに合わせる"), this);
    follow_->setToolTip(
        tr("解析ウィンドウのパラメータと光と温度が変わるたびに、"
           "モジュールのセルもそれに合わせます"));
    follow_->setEnabled(false);

    auto* box = new QGroupBox(kit::lightAndTemperatureTitle(), this);
    auto* form = new QFormLayout(box);
    form->addRow(kit::coreText(module::light_box_caption()), light_);
    form->addRow(kit::coreText(module::temperature_box_caption()), temperature_);
    form->addRow(kit::materialCaption(), material_);
    form->addRow(follow_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box);

    // textEdited fires for the user's edits and not for setText, so showConditions can fill the
    // boxes without announcing anything.
    connect(light_, &QLineEdit::textEdited, this, [this] {
        if (const auto light = readBox(light_, conditions::light_problem)) {
            // Set only while the signal is being delivered. Cleared afterwards, so that the next
            // outside change rewrites both boxes.
            typing_ = light_;
            emit lightTyped(*light);
            typing_ = nullptr;
        }
    });
    connect(temperature_, &QLineEdit::textEdited, this, [this] {
        if (const auto kelvin = readBox(temperature_, conditions::temperature_problem)) {
            typing_ = temperature_;
            emit temperatureTyped(*kelvin);
            typing_ = nullptr;
        }
    });
    connect(follow_, &QCheckBox::toggled, this, &ConditionsPanel::followToggled);
}

void ConditionsPanel::showConditions(const module::LayoutConditions& at, double cellT) {
    // the box just typed in keeps its text ("0.50" stays as typed): it gave these conditions
    if (typing_ != light_) {
        light_->setText(numberText(at.at.light));
        kit::markProblem(light_, {});
    }
    if (typing_ != temperature_) {
        temperature_->setText(numberText(at.at.temperature != 0 ? at.at.temperature : cellT));
        kit::markProblem(temperature_, {});
    }
    // A string_view need not end in a null character, so its length is passed along.
    const std::string_view label = conditions::material_label(at.material);
    material_->setText(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
}

void ConditionsPanel::showFollowing(bool following) {
    // The window calls this from the slot that followToggled reaches; with the box's signals on,
    // ticking it here would enter that slot again.
    const QSignalBlocker quiet(follow_);
    follow_->setChecked(following);
}

void ConditionsPanel::setFollowAvailable(bool available) { follow_->setEnabled(available); }

}  // namespace helvarin::modulewindow
