/*
 * Lets the user choose the light, the temperature and the material a cell is seen at, and keeps
 * the choice in conditions_. Typed text goes through readBox and then the core's range check; only
 * a number that passes both is stored, after which changed() emits conditionsChanged. The slider
 * writes its value into the light box and takes the same path. Setters called from code store
 * their values without that check. Methods made of several steps raise quiet_ so that listeners
 * hear of one change, not of each step.
 */
#include "light_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

#include "classic/number_text.h"
#include "conditions/condition_words.h"
#include "conditions/light_slider.h"
#include "common/exceptions.h"
#include "material_label.h"
#include "notebook/sweep.h"
#include "problem_palette.h"
#include "quantity_slider.h"
#include "window_texts.h"

using helvarin::classic::decimal_separator;
using helvarin::classic::exact_parameter_text;
using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::conditions::RunConditions;
using helvarin::quantities::Condition;
using helvarin::quantities::ConditionQuantity;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::quantity;

namespace helvarin::analysis {
namespace {

constexpr int kSteps = kit::kSliderSteps;
const ConditionQuantity& kLight = quantity(Condition::Light);
// 500 lies close to both others on the logarithmic scale: it is labelled above the groove, 100
// and 1000 below it.
constexpr auto kMarks = conditions::kLightMarks;
constexpr double kCelsiusZero = 273.15;

// A slider with labelled marks at chosen values.
class MarkedSlider : public QSlider {
public:
    explicit MarkedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
        kit::setQuantitySteps(this);
    }

    QSize sizeHint() const override { return withLabels(QSlider::sizeHint()); }
    QSize minimumSizeHint() const override { return withLabels(QSlider::minimumSizeHint()); }

    // The width at which the two labels under the groove, 100 and 1000, keep a blank between
    // them: the logarithmic scale puts them under a third of the groove apart.
    int widthForLabels() const {
        const QFontMetrics metrics(markFont());
        // Centred labels need half of each one's width between their marks, plus two spaces as the
        // blank.
        const int apart = (metrics.horizontalAdvance(QString::number(kMarks[0])) +
                           metrics.horizontalAdvance(QString::number(kMarks[2]))) / 2 +
                          2 * metrics.horizontalAdvance(QLatin1Char(' '));
        const int steps = LightPanel::lightPosition(kMarks[2]) - LightPanel::lightPosition(kMarks[0]);
        QStyleOptionSlider option;
        initStyleOption(&option);
        const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
        // The marks lie steps / kSteps of the handle's travel apart, so the travel must be at
        // least apart * kSteps / steps, rounded up here. If kSteps were 1000, the marks 300 steps
        // apart and 40 pixels needed, the travel would be 40299 / 300 = 134, which puts them 40.2
        // pixels apart. The handle's length is added because its centre cannot travel over the
        // whole groove.
        return handle + (apart * kSteps + steps - 1) / steps;
    }

    // The marks' numbers, a point smaller than the panel's texts.
    QFont markFont() const {
        QFont small = font();
        // A font set in pixels reports a point size of -1, so it is made smaller in pixels
        // instead.
        if (small.pointSizeF() > 0) {
            small.setPointSizeF(std::max(small.pointSizeF() - 1, 7.0));
        } else {
            small.setPixelSize(std::max(small.pixelSize() - 1, 9));
        }
        return small;
    }

    // Where each mark lies across the slider.
    QList<int> markXs() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // The handle's centre travels from half a handle inside one end of the groove to half a
        // handle inside the other. With a groove of 200 pixels and a handle of 20, the span is 180
        // and a mark halfway along the scale lies 10 + 90 = 100 pixels from the groove's left
        // edge.
        const int span = groove.width() - handle.width();
        QList<int> xs;
        for (const double mark : kMarks) {
            xs << groove.x() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(0, kSteps, LightPanel::lightPosition(mark),
                                                      span);
        }
        return xs;
    }

    // Where each mark's label is drawn.
    QList<QRect> labelRects() const {
        const QFontMetrics metrics(markFont());
        const QList<int> xs = markXs();
        QList<QRect> rects;
        for (int k = 0; k < xs.size(); ++k) {
            const double mark = kMarks[k];
            const int x = xs[k];
            const QString text = QString::number(mark);
            const int width = metrics.horizontalAdvance(text);
            const int y = mark == 500 ? 0 : height() - metrics.height();
            // A label near an end is pushed inward to stay whole, so it may be off the centre of
            // its mark; the tick still uses the mark's own x. The local width hides the widget's,
            // hence this->width().
            rects << QRect(std::clamp(x - width / 2, 0, this->width() - width), y, width,
                           metrics.height());
        }
        return rects;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(markFont());
        const QList<QRect> rects = labelRects();
        const QList<int> xs = markXs();
        const int middle = height() / 2;
        for (int k = 0; k < rects.size(); ++k) {
            painter.drawText(rects[k], Qt::AlignCenter, QString::number(kMarks[k]));
            // a short tick from the label towards the groove
            const int x = xs[k];
            // The side is read from the label's place, so the ticks follow whatever labelRects
            // decides.
            const bool above = rects[k].bottom() < middle;
            painter.drawLine(x, above ? rects[k].bottom() + 1 : rects[k].top() - 4, x,
                             above ? rects[k].bottom() + 4 : rects[k].top() - 1);
        }
    }

private:
    // Room for one line of labels above the groove and one below, where labelRects puts them at
    // the slider's top and bottom edges.
    QSize withLabels(QSize size) const {
        return {std::max(size.width(), widthForLabels()),
                size.height() + 2 * QFontMetrics(markFont()).height()};
    }
};

QString lightText(double light) { return QString::fromStdString(conditions::light_text(light)); }

QString numberText(double value) { return QString::fromStdString(exact_parameter_text(value)); }

// A material's number as it is usually written ("0.0005", not "5e-04"), where that reads back
// to the same double.
QString materialText(double value) {
    // The 'g' format turns to an exponent below 0.0001, so 0.00005 still comes out as "5e-05".
    QString text = QString::number(value, 'g', 12);
    // QString::number writes a point in every locale, while the box shows the separator
    // read_parameter works with.
    text.replace(QLatin1Char('.'), QString::fromStdString(decimal_separator()));
    try {
        if (read_parameter(text.toStdString()) == value) return text;
    } catch (const Exception&) {
    }
    // Reached when twelve digits do not give the same double back, or the text cannot be read:
    // showing it would misstate the value in use.
    return numberText(value);
}

// The box's number, or nothing with the box marked.
std::optional<double> readBox(QLineEdit* edit) {
    try {
        const double value = read_parameter(edit->text().toStdString());
        // An empty reason clears the mark, so a box loses its red as soon as its text can be read;
        // a range check by the caller may mark it again.
        kit::markProblem(edit, {});
        return value;
    } catch (const Exception& e) {
        kit::markProblem(edit, QString::fromStdString(e.Message));
        return std::nullopt;
    }
}

// The material box whose number the core refuses, or -1 for none.
int refusedBox(const conditions::MaterialValues& v) {
    // Each number is tried alone, with 0 for the other coefficients and a band gap of 1 beside
    // them, so that a refusal can be traced to its box. The first refused box wins, even if
    // several are wrong.
    const conditions::MaterialValues alone[3] = {
        {v.band_gap, 0, 0}, {1, v.band_gap_slope, 0}, {1, 0, v.jsc_coefficient}};
    for (int k = 0; k < 3; ++k) {
        if (conditions::material_problem(alone[k])) return k;
    }
    return -1;
}

}  // namespace

int LightPanel::lightPosition(double light) { return conditions::light_slider_position(light); }

QList<QRect> LightPanel::lightMarkRects() const {
    // The cast holds only while the constructor makes lightSlider_ a MarkedSlider.
    return static_cast<const MarkedSlider*>(lightSlider_)->labelRects();
}

double LightPanel::lightAt(int position) { return conditions::light_at_slider_position(position); }

LightPanel::LightPanel(QWidget* parent) : QWidget(parent) {
    lightEdit_ = new QLineEdit(this);
    lightEdit_->setObjectName(QStringLiteral("light"));
    lightSlider_ = new MarkedSlider(this);
    lightSlider_->setObjectName(QStringLiteral("lightSlider"));
    lightSlider_->setAccessibleName(kit::coreText(conditions::light_caption()));
    temperatureEdit_ = new QLineEdit(this);
    temperatureEdit_->setObjectName(QStringLiteral("cellTemperature"));
    celsius_ = new QLabel(this);
    celsius_->setObjectName(QStringLiteral("celsius"));
    followsT_ = new QCheckBox(kit::coreText(conditions::follows_cell_temperature()), this);
    followsT_->setObjectName(QStringLiteral("followsT"));
    // Ticked before toggled is connected, so the handler does not run; the constructor disables
    // the temperature box itself further down.
    followsT_->setChecked(true);
    followsT_->setToolTip(tr("セル温度をパラメータの T に合わせる"));
    material_ = new QComboBox(this);
    for (const conditions::Material& m : conditions::kMaterials)
        material_->addItem(materialLabel(m.name));
    // "Custom" comes after the known materials, so an entry's index is also its index in
    // kMaterials and kMaterials.size() means custom. setMaterial, materialChosen and
    // showConditions rely on this order.
    material_->addItem(materialLabel(conditions::kCustomMaterial));
    const QString materialNames[3] = {tr("バンドギャップ Eg"), tr("Eg の温度係数 s"),
                                      tr("Jph の温度係数 α")};
    const QString materialUnits[3] = {QStringLiteral("eV"), QStringLiteral("1/K"),
                                      QStringLiteral("1/K")};
    reset_ = new QPushButton(kit::coreText(conditions::back_to_reference()), this);

    const int boxWidth = lightEdit_->fontMetrics().horizontalAdvance(QStringLiteral("0.000000000"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption(kit::coreText(conditions::light_caption()), lightEdit_), 0, 0);
    grid->addWidget(lightEdit_, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(kLight.unit), this), 0, 2);
    grid->addWidget(lightSlider_, 0, 3);
    grid->addWidget(caption(kit::coreText(conditions::cell_temperature_caption()), temperatureEdit_), 1, 0);
    grid->addWidget(temperatureEdit_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("K"), this), 1, 2);
    grid->addWidget(celsius_, 1, 3);
    grid->addWidget(followsT_, 2, 1, 1, 3);
    grid->addWidget(caption(kit::materialCaption(), material_), 3, 0);
    grid->addWidget(material_, 3, 1, 1, 3);
    for (int k = 0; k < 3; ++k) {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(boxWidth);
        materialEdits_[k] = edit;
        grid->addWidget(caption(materialNames[k], edit), 4 + k, 0);
        grid->addWidget(edit, 4 + k, 1);
        grid->addWidget(new QLabel(materialUnits[k], this), 4 + k, 2);
        connect(edit, &QLineEdit::textEdited, this, [this, k] { materialTyped(k); });
    }
    grid->addWidget(reset_, 7, 0, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
    lightEdit_->setMinimumWidth(boxWidth);
    temperatureEdit_->setMinimumWidth(boxWidth);

    // textEdited comes only from the user's typing, not from setText, so the panel can fill its
    // own boxes without running these handlers.
    connect(lightEdit_, &QLineEdit::textEdited, this, &LightPanel::lightTyped);
    connect(lightSlider_, &QSlider::valueChanged, this, [this](int position) {
        if (quiet_) return;
        lightEdit_->setText(lightText(lightAt(position)));
        // Called by hand because setText sends no textEdited; the light stored is the one read
        // back from the text, so box and conditions agree.
        lightTyped();
    });
    connect(temperatureEdit_, &QLineEdit::textEdited, this, &LightPanel::temperatureTyped);
    connect(followsT_, &QCheckBox::toggled, this, [this](bool follows) {
        temperatureEdit_->setEnabled(!follows);
        if (follows) {
            // 0 stands for "follow the cell's T"; the number itself stays in cellT_.
            conditions_.at.temperature = 0;
        } else if (conditions_.at.temperature == 0) {
            // Unticking starts from the T shown so far. A temperature already set is left alone.
            conditions_.at.temperature = cellT_;
        }
        showTemperature();
        changed();
    });
    connect(material_, &QComboBox::currentIndexChanged, this, &LightPanel::materialChosen);
    connect(reset_, &QPushButton::clicked, this, &LightPanel::resetToReference);

    temperatureEdit_->setEnabled(false);
    setLight(kReferenceLight);
    showTemperature();
    showMaterialValues();
}

// The material plays no part. A temperature of its own counts while it equals T: 300 K with a T of
// 300 is the reference, but no longer once T becomes 310.
bool LightPanel::atReference() const {
    return conditions_.at.light == kReferenceLight &&
           (conditions_.at.temperature == 0 || conditions_.at.temperature == cellT_);
}

void LightPanel::resetToReference() {
    quiet_ = true;
    setLight(kReferenceLight);
    // If the box was unticked, its toggled handler sets the temperature to 0 and refreshes the
    // display; quiet_ holds back that handler's signal and setLight's, leaving the one sent at the
    // end.
    followsT_->setChecked(true);
    quiet_ = false;
    changed();
}

void LightPanel::setLight(double light) {
    lightEdit_->setText(lightText(light));
    kit::markProblem(lightEdit_, {});
    conditions_.at.light = light;
    {
        // Without the blocker the slider would answer with valueChanged and overwrite the exact
        // light with that of its nearest step.
        const QSignalBlocker blocker(lightSlider_);
        lightSlider_->setValue(lightPosition(light));
    }
    changed();
}

void LightPanel::setTemperature(double kelvin) {
    quiet_ = true;
    // Unticking comes first: its handler may put T in place of a 0, which the next lines replace,
    // and showTemperature reads the tick to choose what to show. With T at 300,
    // setTemperature(320) passes through 300 and ends at 320 K, 46.85 °C, with one signal.
    followsT_->setChecked(false);
    quiet_ = false;
    conditions_.at.temperature = kelvin;
    kit::markProblem(temperatureEdit_, {});
    showTemperature();
    changed();
}

void LightPanel::setMaterial(int index) { material_->setCurrentIndex(index); }

void LightPanel::setCustomValues(const conditions::MaterialValues& values) {
    quiet_ = true;
    setMaterial(static_cast<int>(conditions::kMaterials.size()));
    quiet_ = false;
    // Set here as well, because no currentIndexChanged comes when custom was already chosen. The
    // values must follow setMaterial, since leaving another material runs materialChosen.
    conditions_.material = conditions::kCustomMaterial;
    conditions_.values = values;
    showMaterialValues();
    // Marked only now, as showMaterialValues clears the marks of all three boxes.
    if (const int box = refusedBox(values); box >= 0) {
        kit::markProblem(materialEdits_[box], QString::fromStdString(*conditions::material_problem(values)));
    }
    changed();
}

void LightPanel::showConditions(const RunConditions& at) {
    // Blocks the panel's own signals, not those of its child widgets, so their handlers still run
    // and update conditions_. quiet_ would not do here: it is a plain flag, which resetToReference
    // and setTemperature lower again before they return.
    const QSignalBlocker quiet(this);
    // Starting from the reference, only what differs from it has to be set; a recorded temperature
    // of 0 leaves the box following T.
    resetToReference();
    if (at.at.light != kReferenceLight) setLight(at.at.light);
    if (at.at.temperature != 0) setTemperature(at.at.temperature);
    if (const conditions::Material* material = conditions::find_material(at.material)) {
        // The difference of pointers is the index, which requires find_material to point into
        // kMaterials itself.
        setMaterial(static_cast<int>(material - conditions::kMaterials.data()));
    } else {
        setCustomValues(at.values);
    }
}

// Emits nothing, even though the temperature shown may change: conditions_ still holds 0, and
// whoever passes the new T has to refresh the cell.
void LightPanel::followCellTemperature(double T) {
    cellT_ = T;
    if (followsT_->isChecked()) showTemperature();
}

void LightPanel::lightTyped() {
    const auto light = readBox(lightEdit_);
    if (!light) return;
    if (const auto problem = conditions::light_problem(*light)) {
        kit::markProblem(lightEdit_, QString::fromStdString(*problem));
        return;
    }
    conditions_.at.light = *light;
    // The slider moves along silently; its handler would otherwise replace the text being typed
    // with a step's value.
    const QSignalBlocker blocker(lightSlider_);
    lightSlider_->setValue(lightPosition(*light));
    changed();
}

void LightPanel::temperatureTyped() {
    const auto kelvin = readBox(temperatureEdit_);
    if (!kelvin) return;
    // Judged together with the light and material now in force, before anything is stored, so a
    // refusal leaves the last good temperature in place.
    if (const auto problem =
            conditions::conditions_problem({conditions_.at.light, *kelvin}, conditions_.values)) {
        kit::markProblem(temperatureEdit_, QString::fromStdString(*problem));
        return;
    }
    conditions_.at.temperature = *kelvin;
    // Only the label is updated: showTemperature would also rewrite the box under the user's
    // cursor. For example, 298.15 K reads "25.00 °C".
    celsius_->setText(QStringLiteral("%1 °C").arg(QString::number(*kelvin - kCelsiusZero, 'f', 2)));
    changed();
}

void LightPanel::showTemperature() {
    const double kelvin = followsT_->isChecked() ? cellT_ : conditions_.at.temperature;
    temperatureEdit_->setText(numberText(kelvin));
    kit::markProblem(temperatureEdit_, {});
    celsius_->setText(QStringLiteral("%1 °C").arg(QString::number(kelvin - kCelsiusZero, 'f', 2)));
}

void LightPanel::materialChosen() {
    const int index = material_->currentIndex();
    const bool custom = index >= static_cast<int>(conditions::kMaterials.size());
    if (!custom) {
        conditions_.material = conditions::kMaterials[index].name;
        conditions_.values = conditions::kMaterials[index].values;
    } else {
        // The values are left as they were, so the user starts from the numbers of the material
        // shown before.
        conditions_.material = conditions::kCustomMaterial;
    }
    showMaterialValues();
    changed();
}

void LightPanel::showMaterialValues() {
    const bool custom = conditions_.material == conditions::kCustomMaterial;
    const double values[3] = {conditions_.values.band_gap, conditions_.values.band_gap_slope,
                              conditions_.values.jsc_coefficient};
    for (int k = 0; k < 3; ++k) {
        materialEdits_[k]->setText(materialText(values[k]));
        // A known material's numbers can be selected and copied but not edited, so materialTyped
        // runs only for custom ones.
        materialEdits_[k]->setReadOnly(!custom);
        kit::markProblem(materialEdits_[k], {});
    }
}

void LightPanel::materialTyped(int box) {
    conditions::MaterialValues values;
    double* fields[3] = {&values.band_gap, &values.band_gap_slope, &values.jsc_coefficient};
    bool readable = true;
    // All three boxes are read even after one fails, so that each unreadable one is marked and a
    // mark left from an earlier refusal is cleared. The new values are stored together or not at
    // all.
    for (int k = 0; k < 3; ++k) {
        const auto value = readBox(materialEdits_[k]);
        if (value) *fields[k] = *value;
        readable = readable && value.has_value();
    }
    if (!readable) return;
    // a followed T is the cell's, checked where the cell is translated
    auto problem = conditions::material_problem(values);
    // While T is followed, conditions_.at.temperature is 0, which is no temperature to judge the
    // material at.
    if (!problem && !followsT_->isChecked()) {
        problem = conditions::conditions_problem(conditions_.at, values);
    }
    if (problem) {
        kit::markProblem(materialEdits_[box], QString::fromStdString(*problem));
        return;
    }
    conditions_.values = values;
    changed();
}

// The one place that emits conditionsChanged. Since quiet_ does not count nested uses, a method
// that raises it must not call another that lowers it before its own steps are done.
void LightPanel::changed() {
    if (!quiet_) emit conditionsChanged();
}

}  // namespace helvarin::analysis
