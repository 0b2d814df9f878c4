#include "material_label.h"

#include <QCoreApplication>

#include "conditions/conditions.h"

namespace helvarin::analysis {

QString materialLabel(std::string_view name) {
    const conditions::Material* material = conditions::find_material(name);
    if (material == nullptr)
        return QCoreApplication::translate("helvarin::analysis::LightPanel", "カスタム");
    const std::string_view label = conditions::material_label(*material);
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace helvarin::analysis
