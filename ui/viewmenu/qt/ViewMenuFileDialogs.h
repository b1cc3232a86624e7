#pragma once
// Where the curve and summary windows ask for a file name; the system's dialog by default,
// replaceable in tests.

#include <QString>

#include <functional>

class QWidget;

namespace Kolvaro {

// Returns the chosen path with an extension (the chosen filter's when none was typed), or an
// empty text when the choice was cancelled.
using ChooseSaveFile = std::function<QString(QWidget* parent, const QString& title,
                                             const QString& fileName, const QString& filters)>;

ChooseSaveFile SystemSaveFileDialog();

inline const QString CurveFileFilters =
    QStringLiteral("PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)");
inline const QString SummaryFileFilters = QStringLiteral("PDF document (*.pdf)");

} // namespace Kolvaro
