/*
 * Turns the label text that the conditions code gives for a material name into a QString, reading
 * it as UTF-8.
 */
#include "material_label.h"

#include "conditions/conditions.h"

namespace helvarin::analysis {

QString materialLabel(std::string_view name) {
    const std::string_view label = conditions::material_label(name);
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace helvarin::analysis
