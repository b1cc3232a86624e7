#include "cli/report/OffscreenQt.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "results/PrintableText.h"

namespace Kolvaro {

namespace {

// Qt's own notes (a missing runtime folder, a painter that could not begin) are not for a
// script's standard error; the program names its failures itself.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kolvaro-calc: %s\n", PrintableName(message.toStdString()).c_str());
}

} // namespace

std::unique_ptr<QGuiApplication> StartOffscreenQt() {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    static int argc = 1;
    static char name[] = "kolvaro-calc";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace Kolvaro
