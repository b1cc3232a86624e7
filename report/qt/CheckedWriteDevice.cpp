#include "report/qt/CheckedWriteDevice.h"

#include <cerrno>
#include <cstring>

namespace Kolvaro {

namespace {

// Large enough that a report page costs a handful of writes.
constexpr qsizetype GatherBytes = 64 * 1024;

} // namespace

CheckedWriteDevice::CheckedWriteDevice(QIODevice& target) : Target(target) {
    Gathered.reserve(GatherBytes);
    open(QIODevice::WriteOnly);
}

CheckedWriteDevice::~CheckedWriteDevice() = default;

bool CheckedWriteDevice::Finish() {
    PassOn();
    return !Failed();
}

qint64 CheckedWriteDevice::readData(char*, qint64) {
    return -1;
}

qint64 CheckedWriteDevice::writeData(const char* data, qint64 length) {
    if (Failed())
        return -1;
    Gathered.append(data, length);
    if (Gathered.size() >= GatherBytes && !PassOn())
        return -1;
    return length;
}

bool CheckedWriteDevice::PassOn() {
    qsizetype done = 0;
    while (!Failed() && done < Gathered.size()) {
        errno = 0;
        const qint64 written = Target.write(Gathered.constData() + done, Gathered.size() - done);
        if (written <= 0)
            Cause = FailureCauseOf(errno, Target);
        else
            done += written;
    }
    Gathered.resize(0); // keeps its capacity
    return !Failed();
}

std::string SystemErrorText(int error) {
    const char* text = ::strerrordesc_np(error);
    return text ? std::string(text) : "error " + std::to_string(error);
}

std::string FailureCauseOf(int error, const QIODevice& device) {
    if (error != 0)
        return SystemErrorText(error);
    const QString own = device.errorString();
    if (!own.isEmpty() && own != QStringLiteral("Unknown error"))
        return own.toStdString();
    return SystemErrorText(EIO);
}

} // namespace Kolvaro
