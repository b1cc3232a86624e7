#pragma once
// A file dropped on the main window, or on one of its fields, opens as a sample; the fields
// would otherwise take the file's name as text.

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;

namespace Kolvaro {

class SampleFileDrop final : public QObject {
public:
    SampleFileDrop(std::function<void(const QString& path)> open, QObject* parent);

    // The one local file a drag carries, else an empty text.
    static QString DroppedFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> Open;
};

} // namespace Kolvaro
