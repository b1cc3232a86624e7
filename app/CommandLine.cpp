#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace Kolvaro {
namespace {

constexpr const char* ProgramName = "kolvaro";

// The options that QGuiApplication, QApplication and the xcb plug-in read and remove from the
// command line themselves; they take a value unless they are named in QtFlags.
const char* const QtValueOptions[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "visual",          "session",
    "style",           "stylesheet",
};
const char* const QtFlags[] = {"reverse", "sync", "nograb", "dograb", "widgetcount"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLine UsageError(const QString& problem) {
    CommandLine line;
    line.ExitCode = UsageErrorExitCode;
    line.Error = std::string(ProgramName) + ": " + problem.toStdString() + "\nTry '" + ProgramName +
                 " --help' for more information.\n";
    return line;
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kolvaro: hydraulic conductivity from a sieve analysis. Opens the entry\n"
                       "form, with the sample of FILE when one is given; kolvaro-calc(1) runs\n"
                       "the same calculation on many files."));
    // Qt's own options are words after one dash ("-platform offscreen"), so every word is one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would offer --help-all, which needs a QCoreApplication.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sample file to open, as File > Open Sample "
                                                "reads it (kolvaro-calc's format)."),
                                 QStringLiteral("[FILE]"));
    AddQtOptions(parser);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());

    CommandLine line;
    if (parser.isSet(help)) {
        line.ExitCode = 0;
        // Without a QCoreApplication the parser cannot name the program itself.
        line.Output =
            parser.helpText()
                .replace(QStringLiteral("<executable_name>"), QString::fromLatin1(ProgramName))
                .toStdString();
        return line;
    }
    if (parser.isSet(version)) {
        line.ExitCode = 0;
        line.Output = std::string(ProgramName) + " " + KOLVARO_VERSION + "\n";
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(
            QStringLiteral("one FILE at a time: the window holds one sample (kolvaro-calc "
                           "takes several)"));
    // The name as the bytes it is: a QString would change one that is not valid UTF-8.
    if (!files.isEmpty())
        for (int i = argc - 1; i > 0 && !line.File; --i)
            if (arguments[i] == files.front())
                line.File = std::string(argv[i]);
    return line;
}

} // namespace Kolvaro
