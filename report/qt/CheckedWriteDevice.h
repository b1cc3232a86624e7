#pragma once
// A write-only device in front of another one. It gathers the many small writes of the PDF
// engine into large ones and keeps the cause of the first write that the other device
// refused; after that nothing more is passed on, so a failed file is never written on past a
// gap.

#include <QByteArray>
#include <QIODevice>

#include <string>

namespace Kolvaro {

class CheckedWriteDevice final : public QIODevice {
public:
    // target must be open for writing and outlive this device. Opens itself for writing.
    explicit CheckedWriteDevice(QIODevice& target);
    ~CheckedWriteDevice() override;

    // Passes on what is still gathered; false when some write failed.
    bool Finish();
    bool Failed() const { return !Cause.empty(); }
    // The system's text for the first failure, as "No space left on device"; empty while none.
    const std::string& FailureCause() const { return Cause; }

protected:
    qint64 readData(char* data, qint64 maxLength) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool PassOn();

    QIODevice& Target;
    QByteArray Gathered;
    std::string Cause;
};

// The system's text for errno error in plain English whatever the locale, as the program's
// own texts ("No space left on device").
std::string SystemErrorText(int error);

// Why an operation on device failed: the system's text for error when that is set, else the
// device's own text, else the text for an input/output error.
std::string FailureCauseOf(int error, const QIODevice& device);

} // namespace Kolvaro
