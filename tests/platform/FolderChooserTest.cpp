// The desktop's folder dialog itself, offscreen, answered from a timer: it
// must open at the start folder, return the folder chosen and leave nothing
// behind in the user's settings.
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

// Searches the whole tree, hidden files included, because a settings file may be a dot file in a
// subfolder. Only files count; a bare folder is ignored.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

class FolderChooserTest : public QObject
{
    Q_OBJECT

private:
    // Shows the real dialog and lets answer act on it. The call returns only when the dialog has
    // closed, so answer must accept or reject it.
    std::optional<QString> Choose(QWidget *owner, const QString &start, std::function<void(QFileDialog &)> answer)
    {
        bool answered = false;
        // Queued before the chooser is called, because that call blocks; the dialog's event loop
        // then runs the timer.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // With no Qt file dialog on top, nothing is answered and the flag stays false.
            if (dialog == nullptr)
                return;
            answered = true;
            answer(*dialog);
        });
        const std::optional<QString> chosen
            = FolderChooserSeam::current().chooseFolder(owner, QStringLiteral("Commentary folder"), start);
        if (!answered)
            qWarning("the dialog never showed");
        return chosen;
    }

private slots:
    // Turns the warning from Choose into a failure. The pattern holds for one test function only,
    // so it is set anew before each.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("never showed"))); }

    void returnsTheChosenFolderAndStoresNothing()
    {
        QTemporaryDir folders;
        QVERIFY(folders.isValid());
        // The start folder and the chosen one are different, so the result cannot be just the
        // start handed back.
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("english sounds")));
        const QString sounds = folders.filePath(QStringLiteral("english sounds"));
        QWidget owner;
        owner.show();

        QString title;
        QString startedAt;
        QWidget *shownOwner = nullptr;
        // The window's details are copied out while the dialog is open and compared after it
        // closes, so a failed check cannot leave it waiting.
        const std::optional<QString> chosen = Choose(&owner, folders.path(), [&](QFileDialog &dialog) {
            title = dialog.windowTitle();
            startedAt = dialog.directory().absolutePath();
            shownOwner = dialog.parentWidget();
            dialog.selectFile(sounds);
            // Called through QDialog, where accept() is public; QFileDialog makes its own
            // protected.
            static_cast<QDialog &>(dialog).accept();
        });
        QCOMPARE(chosen, std::optional<QString>(sounds));
        QCOMPARE(title, QStringLiteral("Commentary folder"));
        QCOMPARE(startedAt, QDir(folders.path()).absolutePath());
        QCOMPARE(shownOwner, &owner);

        // A cancelled dialog gives no value, here with neither an owner nor a start folder.
        QCOMPARE(Choose(nullptr, {}, [](QFileDialog &dialog) { dialog.reject(); }), std::nullopt);
        QCOMPARE(FilesUnder(FakeHome->path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    // Outlives the application declared below it, since locals are destroyed in reverse order.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    FakeHome = &home;
    // The three variables have to be in place before QApplication starts, and they all point into
    // the temporary home, so the test's listing sees a file written to any of them.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    FolderChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FolderChooserTest.moc"
