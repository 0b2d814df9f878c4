#include "whole_file.h"

#include <QSaveFile>

namespace helvarin::kit {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the disk here and no commit puts an incomplete
    // file in the place of the whole one: a write that fills the disk returns short without an
    // error and only the next one says why, which the flush of a buffer would not tell.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 written = 0;
    while (opened && written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) break;
        written += n;
    }
    if (written != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace helvarin::kit
