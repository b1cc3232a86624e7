#include "ui/viewmenu/qt/ViewMenuFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Kolvaro {

ChooseSaveFile SystemSaveFileDialog() {
    return [](QWidget* parent, const QString& title, const QString& fileName,
              const QString& filters) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString selected;
        QString path = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(fileName),
                                                    filters, &selected);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            // "PNG picture (*.png)" gives ".png".
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("\\*(\\.[a-z]+)")).match(selected);
            path += match.hasMatch() ? match.captured(1) : QStringLiteral(".pdf");
        }
        return path;
    };
}

} // namespace Kolvaro
