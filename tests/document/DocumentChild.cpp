// A second editor process for the document's tests, doing only what those
// tests need of it:
//
//   DocumentChild hold-area WORKFOLDER
//       Makes and locks a work area in WORKFOLDER, puts a file in it, writes
//       the area's path on stdout, and holds the area until stdin ends.
//   DocumentChild save APPDIR FILE BASE
//       Opens FILE with a document of the program folder APPDIR and writes
//       "ready". Then, for each number N read from stdin, gives the first
//       record the sounds BASE + N and BASE + N + 500, saves, and writes
//       "saved N", or "failed N: " and why. Ends at the end of stdin.
//
// Exits 0 when all went well, 1 when something failed, 2 on a wrong command
// line.
#include "RelinkDocument.h"
#include "WorkArea.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

using namespace quillmoor;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
}

int holdArea(const QString &workFolder)
{
    WorkArea area(workFolder);
    QString error;
    if (!area.ensure(error)) {
        say(QStringLiteral("failed: ") + error);
        return ExitFailed;
    }
    QFile work(area.path() + QStringLiteral("relink.bin"));
    if (!work.open(QIODevice::WriteOnly) || work.write("work copy") != 9)
        return ExitFailed;
    work.close();
    say(area.path());
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return ExitOk;
}

int saveRounds(const QString &appDir, const QString &file, int base)
{
    RelinkDocument document(appDir);
    const RelinkDocument::Result opened = document.open(file, QFileInfo(file).fileName());
    if (!opened.ok) {
        say(QStringLiteral("failed open: ") + oneLine(opened.message));
        return ExitFailed;
    }
    const RelinkRecord first = document.table().Records().front();
    say(QStringLiteral("ready"));

    int exitCode = ExitOk;
    int round = 0;
    while (std::cin >> round) {
        QString asked;
        document.editValues(0, first.Pole, std::int16_t(base + round),
                            std::int16_t(base + round + 500), round);
        const RelinkDocument::Result saved = document.save([&](const QString &question) {
            asked = question;
            return false;
        });
        if (saved.ok) {
            say(QStringLiteral("saved %1").arg(round));
        } else {
            exitCode = ExitFailed;
            say(QStringLiteral("failed %1: %2").arg(round).arg(
                oneLine(asked.isEmpty() ? saved.message : QStringLiteral("asked: ") + asked)));
        }
    }
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    // As the editor itself: its lock files name the process this way.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmoor"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("hold-area"))
        return holdArea(arguments[2]);
    bool isNumber = false;
    if (arguments.size() == 5 && arguments[1] == QLatin1String("save")) {
        const int base = arguments[4].toInt(&isNumber);
        if (isNumber)
            return saveRounds(arguments[2], arguments[3], base);
    }
    std::fputs("usage: DocumentChild hold-area WORKFOLDER | save APPDIR FILE BASE\n", stderr);
    return ExitUsage;
}
