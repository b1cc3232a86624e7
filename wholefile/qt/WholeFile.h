#pragma once
// A file written whole or not at all. The bytes go into a temporary file beside the target,
// unbuffered so that every failed write is seen, are synced to the disk, and only then replace
// the target; any failure leaves the earlier file (or none) in place. QSaveFile alone would
// miss a failure in its last buffered write or in closing the file (a full disk, a quota).

#include <QByteArray>
#include <QString>

#include <string>

namespace Kolvaro {

// Empty when the file was written; else the system's text for the cause, in English whatever
// the locale ("No space left on device").
std::string WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace Kolvaro
