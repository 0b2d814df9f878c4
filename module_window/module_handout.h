#pragma once

#include <QImage>

#include "handout_page.h"
#include "module/module_layout.h"
#include "quantities/quantities.h"

class QWidget;

namespace helvarin::modulewindow {

// The module window's page for a lesson: the shown module's cells with their shade and the
// power each dissipates, beside the curves; the cell, the layout and the figures.
handout::Page moduleHandout(const quantities::ParameterTexts& texts, const module::Layout& layout,
                            const QString& figures, const QImage& cellMap, const QImage& curves);

}  // namespace helvarin::modulewindow
