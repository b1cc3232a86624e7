// Renders the program's icon (an SVG) to the PNG sizes of the hicolor icon theme, at build time.
//   kolvaro_icon_render ICON.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE.png for each size in pixels.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

#include "resources/pictures/Pictures.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kolvaro_icon_render ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    if (Kolvaro::IconImage(1, args[1]).isNull()) {
        std::fprintf(stderr, "kolvaro_icon_render: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kolvaro_icon_render: cannot make %s\n", qPrintable(args[2]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int side = args[i].toInt(&ok);
        if (!ok || side <= 0 || side > 1024) {
            std::fprintf(stderr, "kolvaro_icon_render: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        const QImage image = Kolvaro::IconImage(side, args[1]);
        QSaveFile file(out.filePath(QStringLiteral("%1x%1.png").arg(side)));
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "kolvaro_icon_render: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
