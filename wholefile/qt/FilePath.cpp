#include "wholefile/qt/FilePath.h"

#include <QFile>

namespace Kolvaro {

std::filesystem::path FilePathOf(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return std::filesystem::path(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString QtFileName(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace Kolvaro
