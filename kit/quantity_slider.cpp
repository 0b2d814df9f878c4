/*
 * Sets a slider's integer range, from 0 to kSliderSteps inclusive.
 */
#include "quantity_slider.h"

#include <QSlider>

namespace helvarin::kit {

void setQuantitySteps(QSlider* slider) {
    slider->setRange(0, kSliderSteps);
    slider->setPageStep(kSliderSteps / 20);
}

}  // namespace helvarin::kit
