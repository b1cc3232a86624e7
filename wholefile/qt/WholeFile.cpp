#include "wholefile/qt/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace Kolvaro {

namespace {

std::string CauseOf(int error, const QFileDevice& file) {
    if (error != 0) {
        if (const char* text = ::strerrordesc_np(error))
            return text;
        return "error " + std::to_string(error);
    }
    const QString own = file.errorString();
    if (!own.isEmpty() && own != QStringLiteral("Unknown error"))
        return own.toStdString();
    return ::strerrordesc_np(EIO);
}

} // namespace

std::string WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CauseOf(errno, file);
    for (qsizetype at = 0; at < bytes.size();) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) {
            const int error = errno;
            file.cancelWriting();
            return CauseOf(error, file);
        }
        at += written;
    }
    // A full disk or a lost network file may only show here; the save file would not tell.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        file.cancelWriting();
        return CauseOf(error, file);
    }
    errno = 0;
    if (!file.commit())
        return CauseOf(errno, file);
    return {};
}

} // namespace Kolvaro
