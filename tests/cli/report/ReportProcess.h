#pragma once
// The real kolvaro-calc run by the report tests, with the report's date fixed. Needs
// KOLVARO_CALC_EXECUTABLE defined as the program's path.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Kolvaro::Testing {

struct CalcRun {
    int ExitCode = -1;
    QString Err;
    QString Out;
};

// Settings of the environment; a name with an empty value is removed.
using Settings = std::vector<std::pair<QString, QString>>;

// Runs kolvaro-calc with SOURCE_DATE_EPOCH at 2024-05-17, in folder (the test's own when
// empty), with standard input from stdinFile and the settings of locale.
inline CalcRun RunKolvaroCalc(const QStringList& args, const QString& folder = {},
                              const QString& stdinFile = {}, const Settings& locale = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1715904000"); // 2024-05-17
    for (const auto& [name, value] : locale) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (!stdinFile.isEmpty())
        process.setStandardInputFile(stdinFile);
    process.start(KOLVARO_CALC_EXECUTABLE, args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace Kolvaro::Testing
