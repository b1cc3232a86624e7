#pragma once
// A file name as Qt holds it (a QString from a dialog or the command line) and as the file
// system does (bytes). The conversion is Qt's own for file names, so a name that is not valid
// UTF-8 reaches the file system unchanged and comes back unchanged.

#include <QString>

#include <filesystem>

namespace Kolvaro {

std::filesystem::path FilePathOf(const QString& name);
QString QtFileName(const std::filesystem::path& path);

} // namespace Kolvaro
