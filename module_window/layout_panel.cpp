/*
 * Holds the layout's numbers in spin boxes and keeps their limits consistent. A change in a shape
 * box runs followShape, which adjusts the dependent boxes and then emits shapeChanged; setting_
 * mutes the nested value changes that this causes. The boxes for the shown module and the relative
 * scale take another path and emit shownModuleChanged, which asks for a new picture but no new
 * shape. The brush is read when it is needed and announces nothing.
 */
#include "layout_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "module/module_words.h"
#include "window_texts.h"

namespace helvarin::modulewindow {

LayoutPanel::LayoutPanel(QWidget* parent) : QWidget(parent) {
    auto spin = [this](int low, int high, int value) {
        auto* box = new QSpinBox(this);
        box->setRange(low, high);
        // The start value is set before the connection exists. Otherwise it would run followShape,
        // which uses boxes that have not been created yet.
        box->setValue(value);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!setting_) followShape();
        });
        return box;
    };
    auto real = [this](double low, double high, double value, int decimals, double step) {
        auto* box = new QDoubleSpinBox(this);
        box->setRange(low, high);
        // A value is rounded to the decimals in force, so these come first: at the default of two,
        // a factor with five decimals would lose digits.
        box->setDecimals(decimals);
        box->setSingleStep(step);
        box->setValue(value);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!setting_) followShape();
        });
        return box;
    };
    cells_ = spin(1, module::kMaxCells, 60);
    groups_ = spin(0, 60, 3);
    drop_ = real(0.01, 10, 0.5, 2, 0.1);
    modules_ = spin(1, module::kMaxModules, 1);
    strings_ = spin(1, module::kMaxStrings, 1);
    const module::Breakdown& literature = module::kLiteratureBreakdown;
    voltage_ = real(-100, -0.1, literature.voltage, 2, 0.5);
    factor_ = real(0, 1, literature.factor, 5, 1e-4);
    exponent_ = real(0.1, 10, literature.exponent, 2, 0.1);
    shownString_ = spin(1, 1, 1);
    shownModule_ = spin(1, 1, 1);
    for (QSpinBox* box : {shownString_, shownModule_}) {
        // spin has tied these two to followShape. Left so, choosing another module to look at
        // would also announce a new shape.
        disconnect(box, &QSpinBox::valueChanged, this, nullptr);
        connect(box, &QSpinBox::valueChanged, this, &LayoutPanel::shownModuleChanged);
    }

    auto* layoutBox = new QGroupBox(kit::coreText(module::layout_caption()), this);
    auto* layoutForm = new QFormLayout(layoutBox);
    layoutForm->addRow(kit::coreText(module::cells_caption()), cells_);
    layoutForm->addRow(kit::coreText(module::bypass_diodes_caption()), groups_);
    layoutForm->addRow(kit::coreText(module::bypass_drop_caption()), drop_);
    layoutForm->addRow(kit::coreText(module::modules_caption()), modules_);
    layoutForm->addRow(kit::coreText(module::strings_caption()), strings_);

    auto* breakdownBox = new QGroupBox(kit::coreText(module::breakdown_caption()), this);
    auto* breakdownForm = new QFormLayout(breakdownBox);
    breakdownForm->addRow(kit::coreText(module::breakdown_voltage_caption()), voltage_);
    breakdownForm->addRow(kit::coreText(module::breakdown_factor_caption()), factor_);
    breakdownForm->addRow(kit::coreText(module::breakdown_exponent_caption()), exponent_);

    auto* brushBox = new QGroupBox(kit::coreText(module::brush_caption()), this);
    auto* brushForm = new QFormLayout(brushBox);
    brushForm->addRow(kit::coreText(module::shown_string_caption()), shownString_);
    brushForm->addRow(kit::coreText(module::shown_module_caption()), shownModule_);
    brush_ = new QSlider(Qt::Horizontal, this);
    brush_->setRange(0, 100);
    brush_->setValue(20);
    brushText_ = new QLabel(this);
    // Room for the longest text, so that the slider keeps its length while the digits change.
    brushText_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);
    auto* brushRow = new QHBoxLayout;
    brushRow->addWidget(brush_, 1);
    brushRow->addWidget(brushText_);
    brushForm->addRow(kit::coreText(module::brush_light_caption()), brushRow);
    auto showBrush = [this] { brushText_->setText(QStringLiteral("%1 %").arg(brush_->value())); };
    connect(brush_, &QSlider::valueChanged, this, showBrush);
    // The slider got its value before the connection, so the label is filled once by hand.
    showBrush();
    relative_ = new QCheckBox(kit::coreText(module::relative_scale_caption()), this);
    connect(relative_, &QCheckBox::toggled, this, &LayoutPanel::shownModuleChanged);
    brushForm->addRow(relative_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(layoutBox);
    column->addWidget(breakdownBox);
    column->addWidget(brushBox);
    column->addStretch(1);
    // Brings the dependent limits into line with the start values. Nobody can have connected to
    // shapeChanged yet.
    followShape();
}

LayoutPanel::Shape LayoutPanel::shape() const {
    // The inner braces fill the breakdown by position: factor, voltage, exponent, which is not the
    // order of the boxes on screen.
    return {cells_->value(), groups_->value(), modules_->value(), strings_->value(), drop_->value(),
            {factor_->value(), voltage_->value(), exponent_->value()}};
}

void LayoutPanel::setShape(const Shape& s) {
    // Holds back followShape through all the setters, so listeners hear of one finished shape and
    // not of half-changed ones in between.
    setting_ = true;
    cells_->setValue(s.cells);
    groups_->setValue(s.groups);
    modules_->setValue(s.modules);
    strings_->setValue(s.strings);
    drop_->setValue(s.bypassDrop);
    voltage_->setValue(s.breakdown.voltage);
    factor_->setValue(s.breakdown.factor);
    exponent_->setValue(s.breakdown.exponent);
    setting_ = false;
    followShape();
}

// A group needs a cell; the picture can show only a module that exists.
void LayoutPanel::followShape() {
    setting_ = true;
    // Lowering a maximum also lowers the value: going from 60 cells to 2 turns 3 groups into 2.
    groups_->setMaximum(cells_->value());
    drop_->setEnabled(groups_->value() > 0);
    // Clamping these two can emit shownModuleChanged before shapeChanged. The lowered number still
    // exists in the layout the listener holds until then.
    shownString_->setMaximum(strings_->value());
    shownModule_->setMaximum(modules_->value());
    setting_ = false;
    emit shapeChanged();
}

std::pair<int, int> LayoutPanel::shownModule() const {
    // The boxes count from 1, the layout from 0: string 2, module 1 gives {1, 0}.
    return {shownString_->value() - 1, shownModule_->value() - 1};
}

bool LayoutPanel::relativeScale() const { return relative_->isChecked(); }

double LayoutPanel::brushLight() const { return brush_->value() / 100.0; }

// The half rounds to the nearest percent. 0.29 * 100 is slightly below 29 in floating point and
// would be cut to 28 without it.
void LayoutPanel::setBrushLight(double light) { brush_->setValue(static_cast<int>(light * 100 + 0.5)); }

}  // namespace helvarin::modulewindow
