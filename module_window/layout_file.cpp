/*
 * Fetches a layout file's bytes for the parser, checking first that it opens and then its size, so
 * the caller gets either the text or one reason.
 */
#include "layout_file.h"

#include <QFile>

#include "module/layout_json.h"

namespace helvarin::modulewindow {

LayoutFileText readLayoutFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
    if (auto problem = module::size_problem(static_cast<std::size_t>(file.size()))) {
        return {{}, QString::fromStdString(problem->message)};
    }
    const QByteArray bytes = file.readAll();
    return {bytes.toStdString(), std::nullopt};
}

}  // namespace helvarin::modulewindow
