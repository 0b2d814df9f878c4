#pragma once

#include <QByteArray>
#include <QString>

namespace helvarin::kit {

// Writes `bytes` as the whole file at `path`, in a folder that is there. A file already there is
// replaced only once every byte is on the disk. On failure `error`, if given, gets the reason.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace helvarin::kit
