// Renders the table window with a relink file open into a PNG, using the
// window's own grab(), so no display is needed. Run through screenshot.sh
// beside this file; with a commentary folder, through ui/sound/tools/screenshot.sh.
//   quillmoor_table_screenshot PROGRAM_FOLDER RELINK_FILE OUTPUT_PNG [FILTER [SOUND_FOLDER]]
#include "CommentarySounds.h"
#include "FileChooser.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ProgramLanguage.h"
#include "ProgramLook.h"
#include "RelinkTableModel.h"
#include "SoundNumbers.h"
#include "SoundNumbersView.h"
#include "TableWindow.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>
#include <QTreeWidget>

namespace {

// Answers the Open command's dialog with one fixed file.
class FixedFileChooser final : public quillmoor::FileChooser
{
public:
    // Both choosers take their path by value and move it into place, then give the same path on
    // each call, whatever the request says.
    explicit FixedFileChooser(QString path) : m_path(std::move(path)) {}
    std::optional<QString> chooseFileToOpen(QWidget *, const quillmoor::FileChooserRequest &) override
    {
        return m_path;
    }

private:
    QString m_path;
};

// Answers the Commentary folder… dialog with one fixed folder.
class FixedFolderChooser final : public quillmoor::FolderChooser
{
public:
    explicit FixedFolderChooser(QString path) : m_path(std::move(path)) {}
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override { return m_path; }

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
        // Only show() counts; a question answered by ask() leaves the count alone, so main() does
        // not take it for a failed open.
        ++count;
    }
    quillmoor::Answer ask(QWidget *, const quillmoor::Question &question) override
    {
        QTextStream(stderr) << "question: " << question.text << '\n';
        // Picks the button that Escape would press, so a question is answered without a click.
        return question.escapeButton;
    }
    int count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program's own name is argv[0], so three required arguments make argc 4. The optional
    // ones go by position: a sound folder needs a filter before it, and an empty filter leaves the
    // table unfiltered.
    if (argc < 4) {
        QTextStream(stderr)
            << "usage: quillmoor_table_screenshot PROGRAM_FOLDER RELINK_FILE OUTPUT_PNG [FILTER [SOUND_FOLDER]]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString relinkFile = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    const QString filter = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    const QString soundFolder = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();

    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    quillmoor::ProgramLook::apply();
    // ui/language/tools/screenshots.sh draws it in each language.
    const QString language = qEnvironmentVariable("QUILLMOOR_LANGUAGE");
    // install() returns the language it put in place, so any result other than the one asked for
    // ends the run with 1.
    if (!language.isEmpty()
        && quillmoor::ProgramLanguage::install(language, quillmoor::ProgramLanguage::folderOf(folder)) != language) {
        QTextStream(stderr) << "There is no translation into " << language << " in " << folder << '\n';
        return 1;
    }

    FixedFileChooser chooser(relinkFile);
    PrintedMessages messages;
    // The guards hold pointers to the locals above them and stand before the window. Locals are
    // destroyed in reverse order, so the window goes first, then the guards, then the objects they
    // point to.
    quillmoor::FileChooserSeam::Guard chooserGuard(&chooser);
    quillmoor::MessageBoxSeam::Guard messageGuard(&messages);
    FixedFolderChooser folderChooser(soundFolder);
    quillmoor::FolderChooserSeam::Guard folderGuard(&folderChooser);

    quillmoor::frmMain window(folder);
    window.show();
    window.findChild<QAction *>(QStringLiteral("MnuFileOpen"))->trigger();
    // Any message shown up to here, whatever its text, counts as a failed open.
    if (messages.count > 0) {
        QTextStream(stderr) << "The file did not open\n";
        return 1;
    }
    window.findChild<QAction *>(QStringLiteral("MnuTable"))->trigger();
    quillmoor::TableWindow *table = window.tableWindow();
    // Comes after the command because the table window sets its own size when first shown, which
    // would replace this one.
    table->resize(980, 560);
    table->view()->sortByColumn(quillmoor::RelinkTableModel::Id, Qt::AscendingOrder);
    if (!filter.isEmpty())
        table->findChild<QLineEdit *>(QStringLiteral("filter"))->setText(filter);
    // Row 0 is a row of the table, not of the sorted view, so the selected record can stand
    // anywhere in the picture, and nothing is selected if the filter hides it.
    table->showRecord(0);
    if (!soundFolder.isEmpty()) {
        table->resize(1360, 560);
        window.findChild<QAction *>(QStringLiteral("MnuCommentaryFolder"))->trigger();
        // The folder is listed off the window's thread.
        const quillmoor::SoundNumbers &numbers = window.sounds().numbers();
        QElapsedTimer waited;
        waited.start();
        // Gives up after ten seconds; the picture is then taken with whatever has been listed.
        while (numbers.state() != quillmoor::SoundNumbers::State::Listed && waited.elapsed() < 10'000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QApplication::processEvents();
        // Expands only the items already in the tree, so it has to follow the wait.
        table->soundNumbersView()->findChild<QTreeWidget *>()->expandAll();
    }
    QApplication::processEvents();

    // save() takes the image format from the suffix of the output name.
    const bool saved = table->grab().save(output);
    window.close();
    if (!saved) {
        QTextStream(stderr) << "Could not write " << output << '\n';
        return 1;
    }
    return 0;
}
