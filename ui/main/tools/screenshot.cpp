// Renders the main window with a relink file open and a team picked into a
// PNG, using the window's own grab(), so no display is needed. Run through
// screenshot.sh beside this file, and ui/language/tools/screenshots.sh for
// each language (QUILLMOOR_LANGUAGE=de, say; English without it).
//   quillmoor_screenshot PROGRAM_FOLDER RELINK_FILE OUTPUT_PNG [TEAM]
#include "FileChooser.h"
#include "MessageBoxes.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTextStream>

namespace {

// Answers the Open command's dialog with one fixed file.
class FixedFileChooser final : public quillmoor::FileChooser
{
public:
    explicit FixedFileChooser(QString path) : m_path(std::move(path)) {}
    std::optional<QString> chooseFileToOpen(QWidget *, const quillmoor::FileChooserRequest &) override
    {
        return m_path;
    }

private:
    QString m_path;
};

// A message box would wait for a click: print the message instead.
class PrintedMessages final : public quillmoor::MessageBoxes
{
public:
    void show(QWidget *, const quillmoor::Message &message) override
    {
        QTextStream(stderr) << "message: " << message.text << '\n';
        ++count;
    }
    quillmoor::Answer ask(QWidget *, const quillmoor::Question &question) override
    {
        QTextStream(stderr) << "question: " << question.text << '\n';
        return question.escapeButton;
    }
    int count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        QTextStream(stderr) << "usage: quillmoor_screenshot PROGRAM_FOLDER RELINK_FILE OUTPUT_PNG [TEAM]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString relinkFile = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    const QString team = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("ENGLAND");

    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::ProgramLook::apply();
    const QString language = qEnvironmentVariable("QUILLMOOR_LANGUAGE");
    if (!language.isEmpty()
        && quillmoor::ProgramLanguage::install(language, quillmoor::ProgramLanguage::folderOf(folder)) != language) {
        QTextStream(stderr) << "There is no translation into " << language << " in " << folder << '\n';
        return 1;
    }

    FixedFileChooser chooser(relinkFile);
    PrintedMessages messages;
    quillmoor::FileChooserSeam::Guard chooserGuard(&chooser);
    quillmoor::MessageBoxSeam::Guard messageGuard(&messages);

    quillmoor::frmMain window(folder);
    window.show();
    window.findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();

    auto *teams = window.findChild<QListWidget *>(QStringLiteral("List2"));
    const QList<QListWidgetItem *> found = teams->findItems(team, Qt::MatchExactly);
    if (messages.count > 0 || found.isEmpty()) {
        QTextStream(stderr) << "The file did not open, or it has no team " << team << '\n';
        return 1;
    }
    teams->setFocus();
    teams->setCurrentItem(found.constFirst());
    teams->scrollToItem(found.constFirst(), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();

    const bool saved = window.grab().save(output);
    window.close();
    if (!saved) {
        QTextStream(stderr) << "Could not write " << output << '\n';
        return 1;
    }
    return 0;
}
