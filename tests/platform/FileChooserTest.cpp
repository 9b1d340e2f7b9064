// The desktop's file dialog itself, offscreen, answered from a timer: it must
// return what is chosen and leave nothing behind in the user's settings.
#include "FileChooser.h"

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

QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

const FileChooserRequest Request{QStringLiteral("Otwórz plik buttów"),
                                 {QStringLiteral("File (*.bin)"), QStringLiteral(" Wszystkie pliki (*.*)")},
                                 0,
                                 {}};

} // namespace

class FileChooserTest : public QObject
{
    Q_OBJECT

private:
    // Runs the real dialog and answers it once it shows.
    std::optional<QString> Choose(QWidget *owner, std::function<void(QFileDialog &)> answer)
    {
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            answered = true;
            answer(*dialog);
        });
        const std::optional<QString> chosen = FileChooserSeam::current().chooseFileToOpen(owner, Request);
        if (!answered)
            qWarning("the dialog never showed");
        return chosen;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("never showed"))); }

    void returnsTheChosenFileAndStoresNothing()
    {
        QTemporaryDir tables;
        QVERIFY(tables.isValid());
        const QString table = tables.filePath(QStringLiteral("Unnamed_1856"));
        QWidget owner;
        owner.show();

        QString title;
        QString filter;
        QWidget *shownOwner = nullptr;
        const std::optional<QString> chosen = Choose(&owner, [&](QFileDialog &dialog) {
            title = dialog.windowTitle();
            filter = dialog.selectedNameFilter();
            shownOwner = dialog.parentWidget();
            dialog.selectFile(table);
            // QFileDialog's own accept, which reads the typed name, is protected.
            static_cast<QDialog &>(dialog).accept();
        });
        QCOMPARE(chosen, std::optional<QString>(table));
        QCOMPARE(title, Request.title);
        QCOMPARE(filter, QStringLiteral("File (*.bin)"));
        QCOMPARE(shownOwner, &owner);

        QCOMPARE(Choose(nullptr, [](QFileDialog &dialog) { dialog.reject(); }), std::nullopt);
        QCOMPARE(FilesUnder(FakeHome->path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    FakeHome = &home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    FileChooserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileChooserTest.moc"
