// The desktop's file and folder dialogs themselves, offscreen, answered from
// a timer: each must return what is chosen, open where it is asked to, and
// leave nothing behind in the user's settings.
#include "FileChooser.h"
#include "FolderChooser.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quillmoor;

namespace {

// Where the test's Qt looks for the user's home and settings, set before the
// application starts.
QTemporaryDir *FakeHome = nullptr;

// Lists files at every depth, with hidden and system ones, since settings are often kept in dot
// files. Folders are not listed, so an empty folder left behind does not count as something
// stored.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

FileChooserRequest openRequest()
{
    FileChooserRequest request;
    request.title = QStringLiteral("Otwórz plik buttów");
    request.filters = {QStringLiteral("File (*.bin)"), QStringLiteral(" Wszystkie pliki (*.*)")};
    return request;
}

// Built before main runs, and so before the application exists; it holds only strings and lists,
// which do not need one. The test compares the dialog's title with this same object.
const FileChooserRequest Request = openRequest();

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private:
    // Runs a real dialog through `show` and answers it once it shows.
    std::optional<QString> Answer(const std::function<std::optional<QString>()> &show,
                                  const std::function<void(QFileDialog &)> &answer)
    {
        // Tells a dialog that was answered from a call that returned without showing one.
        bool answered = false;
        // The timer must be set before show(), which blocks until the dialog closes. It fires
        // inside the dialog's own event loop, the only place where the test can still act.
        QTimer::singleShot(0, this, [&] {
            // The dialog is found as the active modal widget, because the chooser does not hand it
            // out. A native dialog would not be found this way.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            answered = true;
            answer(*dialog);
        });
        const std::optional<QString> chosen = show();
        // The warning is what fails the test: init() makes a message with these words a failure.
        if (!answered)
            qWarning("the dialog never showed");
        return chosen;
    }

    std::optional<QString> ChooseFile(QWidget *owner, const std::function<void(QFileDialog &)> &answer)
    {
        // The call is wrapped in a lambda so that Answer can set its timer first.
        return Answer([&] { return FileChooserSeam::current().chooseFileToOpen(owner, Request); },
                      answer);
    }

    std::optional<QString> ChooseFolder(QWidget *owner, const QString &start,
                                        const std::function<void(QFileDialog &)> &answer)
    {
        return Answer(
            [&] {
                return FolderChooserSeam::current().chooseFolder(
                    owner, QStringLiteral("Commentary folder"), start);
            },
            answer);
    }

    // QFileDialog's own accept, which reads the typed name, is protected.
    static void accept(QFileDialog &dialog) { static_cast<QDialog &>(dialog).accept(); }

private slots:
    // Runs before each test function, which is needed because Qt Test drops the failOnWarning
    // patterns when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("never showed"))); }

    void theFileDialogReturnsTheChosenFileAndStoresNothing()
    {
        QTemporaryDir tables;
        QVERIFY(tables.isValid());
        // The name has no .bin ending although that filter is selected, so the comparison below
        // also shows that no ending is added.
        const QString table = tables.filePath(QStringLiteral("Unnamed_1856"));
        QWidget owner;
        owner.show();

        QString title;
        QString filter;
        QWidget *shownOwner = nullptr;
        // The answer only notes what it sees, and the checks wait until the dialog has closed. A
        // QCOMPARE that failed in here would leave just the lambda, before accept(), and the
        // dialog would stay open.
        const std::optional<QString> chosen = ChooseFile(&owner, [&](QFileDialog &dialog) {
            title = dialog.windowTitle();
            filter = dialog.selectedNameFilter();
            shownOwner = dialog.parentWidget();
            dialog.selectFile(table);
            accept(dialog);
        });
        QCOMPARE(chosen, std::optional<QString>(table));
        QCOMPARE(title, Request.title);
        QCOMPARE(filter, QStringLiteral("File (*.bin)"));
        QCOMPARE(shownOwner, &owner);

        // Cancelling gives no value rather than an empty path, and the dialog must also work
        // without an owner.
        QCOMPARE(ChooseFile(nullptr, [](QFileDialog &dialog) { dialog.reject(); }), std::nullopt);
        // Checked last, so it covers both the accepted and the cancelled dialog.
        QCOMPARE(FilesUnder(FakeHome->path()), QStringList());
    }

    void theFolderDialogOpensAtItsStartAndStoresNothing()
    {
        QTemporaryDir folders;
        QVERIFY(folders.isValid());
        // The folder to choose lies inside the start folder, so start and result differ and a
        // dialog that merely returned its start would fail.
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("english sounds")));
        const QString sounds = folders.filePath(QStringLiteral("english sounds"));
        QWidget owner;
        owner.show();

        QString title;
        QString startedAt;
        QWidget *shownOwner = nullptr;
        const std::optional<QString> chosen = ChooseFolder(&owner, folders.path(), [&](QFileDialog &dialog) {
            title = dialog.windowTitle();
            startedAt = dialog.directory().absolutePath();
            shownOwner = dialog.parentWidget();
            // QFileDialog selects a folder by the same call as a file.
            dialog.selectFile(sounds);
            accept(dialog);
        });
        QCOMPARE(chosen, std::optional<QString>(sounds));
        QCOMPARE(title, QStringLiteral("Commentary folder"));
        // Both sides go through absolutePath() so that the spelling of the path does not decide
        // the result.
        QCOMPARE(startedAt, QDir(folders.path()).absolutePath());
        QCOMPARE(shownOwner, &owner);

        // Here the start is empty and there is no owner.
        QCOMPARE(ChooseFolder(nullptr, {}, [](QFileDialog &dialog) { dialog.reject(); }), std::nullopt);
        QCOMPARE(FilesUnder(FakeHome->path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    // Declared before the application, so it is destroyed after it and the folder still exists
    // while Qt shuts down.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    FakeHome = &home;
    // These must be set before QApplication is built, as Qt may look up its paths from then on.
    // The config and data folders lie below the home, so one listing of the home covers all three.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    FileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileDialogsTest.moc"
