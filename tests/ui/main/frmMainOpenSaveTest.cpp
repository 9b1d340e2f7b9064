// The main window's Open and Save with the real compression tool (what each
// failing step shows is OpenSaveFaultTest's), the work folder, the questions
// about unsaved changes and the title.
#include "frmMainScene.h"

#include "MainTexts.h"
#include "ProgramFolder.h"
#include "ProgramLook.h"

#include <QTimer>

using namespace quillmoor;
using namespace quillmoor::test;

// Drives a real main window through its own menus, buttons and boxes, and checks the outcome on
// screen and on disk. A test that needs the window builds the fake services, then a program
// folder, then the Window; C++ destroys them in reverse, so the window goes before the folder and
// services it uses. Window::open queues a path as the file dialog's answer and triggers the menu
// entry, click and type make the edits, and the checks read the recorded messages, the work folder
// and the expanded user file. Each function ending in _data feeds rows to the test of the same
// name.
class frmMainOpenSaveTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test, so every window is built under this
    // application name and look. The title checks below expect the same name.
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        ProgramLook::apply();
    }

    // Open, pick a team by name, edit, save: the user's file then expands to
    // the edited table.
    void typicalUseEndToEnd()
    {
        FakeServices services;
        TestProgramFolder folder;
        // QVERIFY leaves the test function when it fails, so a folder that could not be set up
        // stops the test here and not in some later check.
        QVERIFY(folder.isValid());
        const std::vector<RelinkRecord> records = standardRecords();
        const QString userFile = folder.makeUserFile(QStringLiteral("Unnamed_1856"), records);
        QVERIFY(!userFile.isEmpty());
        Window w(folder);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        // The whole command runs inside this call, the wait for the compression tool included, so
        // the checks can follow at once.
        w.open(services, userFile);
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
        QCOMPARE(services.chooser.requests[0].title, QStringLiteral("Otwórz plik buttów"));
        // The ID list keeps the order of the file's records (7, 1, 300, 21, ...) and is not
        // sorted. Row numbers in the list are therefore indexes into the record table as well.
        QCOMPARE(entries(w.List1), StandardIds);
        QCOMPARE(entries(w.List2), (QStringList{"AUSTRIA", "ENGLAND", "ARGENTINA", "ARSENAL FC",
                                                "SPORTING GIJON", "SPORTING", "UNLISTED TEAM"}));
        QVERIFY(selectedEntries(w.List1).isEmpty());

        // The two lists are tied by ID, not by position: AUSTRIA is entry 0 of the names, but its
        // ID 21 is entry 3 of the ID list.
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("21"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1500"));
        QCOMPARE(w.txt[2]->text(), QStringLiteral("1600"));
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1500"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Nationals"));
        QVERIFY(w.txt[1]->isEnabled() && w.Combo1->isEnabled());
        QCOMPARE(w.window.table().Records(), records); // showing wrote nothing

        Window::type(w.txt[1], QStringLiteral("1510"));
        Window::type(w.txt[2], QStringLiteral("1620"));
        Window::type(w.Combo1->lineEdit(), QStringLiteral("Club"));
        // The third box follows the first: typing 1510 there moved this one from 1500 to 1510,
        // though nobody typed into it.
        QCOMPARE(w.txt[3]->text(), QStringLiteral("1510"));

        // Moving to another team must not lose the edits to AUSTRIA, which so far exist only in
        // the table in memory. The save below has to write them.
        Window::click(w.List2, QStringLiteral("ENGLAND"));
        QCOMPARE(selectedText(w.List1), QStringLiteral("5"));
        QCOMPARE(w.txt[1]->text(), QStringLiteral("1400"));

        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        QVERIFY(services.messages.shown.back().title.isEmpty());
        // A finished Save leaves nothing behind in the work folder, not even while the file stays
        // open.
        QCOMPARE(folder.workFiles(), QStringList());

        // Index 3 is the record with ID 21. The first value goes from 1500 to 1510, the second
        // from 1600 to 1620, the status from 0 to 1, and the third value copies the first.
        std::vector<RelinkRecord> expected = records;
        expected[3].Pole = 1;
        expected[3].FirstValue = 1510;
        expected[3].TwoValue = 1620;
        expected[3].ThreeValue = 1510;
        // The whole table is compared after expanding, so a change to a record nobody edited fails
        // here too.
        QCOMPARE(folder.expand(userFile), relinkTable(expected));

        // The table and lists stay: a second save after another edit works too.
        Window::type(w.txt[2], QStringLiteral("1451"));
        // This save goes through the menu entry and the earlier one through the button. Both must
        // write the same file.
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        expected[4].Pole = 1; // shown as "Club", so the edit stores status 1
        expected[4].TwoValue = 1451;
        // Only the second box was typed into, yet the third value changes as well: it was stored
        // as 1999, and an edit replaces it with the first value, 1400.
        expected[4].ThreeValue = 1400;
        QCOMPARE(folder.expand(userFile), relinkTable(expected));
    }

    // Opens three times in one window. Opening the same file twice in a row shows that the ID list
    // is cleared each time: entries that were added on top would read 9, 9.
    void openingAgainReplacesTheLists()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString first = folder.makeUserFile("first.bin", standardRecords());
        const QString second = folder.makeUserFile("second.bin", {record(9, 0, 1, 2, 1)});
        Window w(folder);
        w.open(services, first);
        w.open(services, second);
        w.open(services, second);
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(entries(w.List1), QStringList{"9"});
        // The names come from the program's own team list and not from the opened file, so there
        // are still seven, although this file has a single record.
        QCOMPARE(w.List2->count(), 7);
    }

    // The work copy of a read-only file can be cleared away all the same.
    void readOnlyFileLeavesNoWorkCopy()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        // With only the owner's read right left on the user's file, a work copy that took over the
        // rights would be read-only too, and a read-only file is one that emptying the work folder
        // passes over.
        QVERIFY(QFile::setPermissions(userFile, QFileDevice::ReadOwner));
        {
            // The inner block destroys the window before the work folder is looked at, so both the
            // close and the destructor have done their part by then.
            Window w(folder);
            w.open(services, userFile);
            QCOMPARE(entries(w.List1), StandardIds);
            QVERIFY(w.window.close());
        }
        QVERIFY(services.messages.shown.empty());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // A device or a folder named to Open is told as what it is, its path
    // written the system's way: Windows' reserved names wherever they stand.
    void aDeviceOrAFolderIsToldAsSuch()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        // A good file is opened first so that the last check means something: the ID list goes
        // from eight entries to none.
        w.open(services, userFile);
        const QString aFolder = folder.userFile("a folder");
        QVERIFY(QDir().mkpath(aFolder));
        const QString device = text(MainTexts::NotAFileReasons[2]);
        std::vector<std::pair<QString, QString>> cases{{aFolder, text(MainTexts::NotAFileReasons[0])}};
#ifdef Q_OS_WIN
        // Windows takes these names as devices in upper or lower case, with an extension, and
        // inside an ordinary folder; the three names cover one of these forms each.
        for (const QString &name : {QStringLiteral("NUL"), QStringLiteral("con"), folder.userFile("Aux.csv")})
            cases.emplace_back(name, device);
#else
        cases.emplace_back(QStringLiteral("/dev/null"), device);
#endif
        for (const auto &[path, reason] : cases) {
            w.open(services, path);
            // The message has three lines: the failed step, the path and the reason.
            // QDir::toNativeSeparators turns slashes into backslashes on Windows and changes
            // nothing elsewhere.
            QCOMPARE(services.messages.lastText(),
                     text(MainTexts::CopyFailed) + "\n" + QDir::toNativeSeparators(path) + "\n" + reason);
        }
        // A refused device or folder leaves no table open, unlike a cancelled dialog or a missing
        // file, which keep the earlier one (see cancelledOrMissingFileChangesNothing).
        QCOMPARE(entries(w.List1), QStringList());
    }

    void cancelledOrMissingFileChangesNothing()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        w.open(services, userFile);

        // A file dialog that is cancelled gives an empty path, so an empty answer plays the
        // cancel.
        services.chooser.answers.push_back(QString());
        w.trigger("MnuFileOpen");
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        // The texts are compared letter for letter, the double blank here and the blank at the end
        // of the title included.
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("A file wasn't chosen  !!"));
        QCOMPARE(services.messages.shown[0].title, QStringLiteral("Mistake of loading the file "));
        QCOMPARE(services.messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(entries(w.List1), StandardIds);

        w.open(services, folder.userFile("no such file"));
        QCOMPARE(services.messages.shown.back().text, QStringLiteral("A Mistake Appeared "));
        QVERIFY(services.messages.shown.back().title.isEmpty());
        QCOMPARE(services.messages.shown.back().icon, MessageIcon::None);
        QCOMPARE(entries(w.List1), StandardIds);

        // The earlier file is still open and can be saved.
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
    }

    // Save without an open file only reports. The file planted in the work folder shows that this
    // refusal does not empty the folder, as closing the window would.
    void saveWithNothingOpenSaysErrorSave()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(writeAll(folder.workFolder() + "kept", "x"));
        Window w(folder);
        QTest::mouseClick(w.cmd_QSave, Qt::LeftButton);
        QCOMPARE(services.messages.shown.size(), std::size_t(1));
        QCOMPARE(services.messages.shown[0].text, QStringLiteral("Error Save"));
        QVERIFY(services.messages.shown[0].title.isEmpty());
        QCOMPARE(folder.workFiles(), QStringList{"kept"});
    }

    // No to the changed-on-disk question: the window says the file was not
    // saved rather than nothing, and the other program's bytes stay.
    void decliningToOverwriteAChangedFileIsTold()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile(QStringLiteral("table.bin"), standardRecords());
        QVERIFY(!userFile.isEmpty());
        Window w(folder);
        w.open(services, userFile);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("1510"));
        const QByteArray changed("written by another program");
        // The file on disk now differs from what was opened, which is what makes Save ask before
        // it writes.
        QVERIFY(writeAll(userFile, changed));

        services.messages.answers = {Answer::No};
        w.trigger("MnuSaveFile");
        // Questions and plain messages are recorded in separate lists, so the one question is
        // counted here and the message that follows it is read from the other list.
        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        QCOMPARE(services.messages.lastText(), QStringLiteral("table.bin was not saved."));
        QCOMPARE(readAll(userFile), changed);
        // Since nothing was written, the edit has to go on counting as unsaved; otherwise closing
        // would drop it without a question.
        QVERIFY(w.window.isWindowModified());
    }

    // Emptying the work folder deletes its plain files and the compression
    // tool's own temporary files, which are hidden: not read-only files,
    // sub-folders or other hidden files. A start deletes the tool's
    // temporary files too, as a run that died leaves them.
    void closingEmptiesTheWorkFolder()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString work = folder.workFolder();
        // The tool's own names carry 16 hexadecimal digits. The next name has 15 and has to
        // survive, which shows that the whole pattern is matched and not just the beginning.
        const QString toolTemporary = ".zlibtool-0123456789abcdef.tmp";
        const QString oneDigitShort = ".zlibtool-0123456789abcde.tmp";
        QVERIFY(writeAll(work + toolTemporary, "x"));
        QVERIFY(writeAll(work + oneDigitShort, "x"));
        QVERIFY(writeAll(work + ".hidden", "x"));
        {
            Window w(folder);
            // Looked at right after construction, before any command: the start alone removed the
            // 16-digit file and kept the other two.
            QCOMPARE(folder.workFiles(), (QStringList{".hidden", oneDigitShort}));

            w.open(services, folder.makeUserFile("table.bin", standardRecords()));
            QCOMPARE(entries(w.List1), StandardIds);
            // Where a tool that was stopped leaves it: beside its output.
            QVERIFY(writeAll(folder.workArea() + ".zlibtool-00000000deadbeef.tmp", "x"));
            QVERIFY(writeAll(work + toolTemporary, "x"));
            QVERIFY(writeAll(work + "plain", "x"));
            QVERIFY(writeAll(work + "read-only", "x"));
            QVERIFY(QFile::setPermissions(work + "read-only", QFileDevice::ReadOwner));
            QVERIFY(QDir().mkpath(work + "folder"));
            QVERIFY(writeAll(work + "folder/inside", "x"));
            w.window.show();
            QVERIFY(w.window.close());
        }
        // The sub-folder does not appear in this listing, so the file inside it is checked
        // separately below.
        QCOMPARE(folder.workFiles(), (QStringList{".hidden", oneDigitShort, "read-only"}));
        QCOMPARE(folder.workAreas(), QStringList());
        QVERIFY(QFile::exists(work + "folder/inside"));

        // A missing work folder is passed over in silence.
        QVERIFY(QDir(work).removeRecursively());
        Window w(folder);
        w.window.show();
        QVERIFY(w.window.close());
        // The same services served both windows, so this covers the whole test: neither the files
        // left in place nor the missing folder led to a message.
        QVERIFY(services.messages.shown.empty());
    }

    void appDirEndsInOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("appDir");
        QTest::newRow("folder") << "/opt/quillmoor" << "/opt/quillmoor/";
        QTest::newRow("folder with separator") << "/opt/quillmoor/" << "/opt/quillmoor/";
        // The root already ends in its separator; adding another would give "//".
        QTest::newRow("root") << "/" << "/";
#ifdef Q_OS_WIN
        // These rows exist on Windows only, because elsewhere a backslash is an ordinary character
        // in a file name.
        QTest::newRow("drive root") << "C:\\" << "C:/";
        QTest::newRow("backslashes") << "C:\\Programs\\Quillmoor" << "C:/Programs/Quillmoor/";
#endif
    }

    void appDirEndsInOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, appDir);
        const quillmoor::ProgramFolder program(folder);
        QCOMPARE(program.AppDir(), appDir);
        // The sub-folders are joined on without a slash of their own, so AppDir has to end in one:
        // without it "/opt/quillmoor" would lead to "/opt/quillmoorzlib/temp/".
        QCOMPARE(program.workFolder(), appDir + "zlib/temp/");
        QCOMPARE(program.tool(), appDir + "zlib/zlibtool" QUILLMOOR_EXE_SUFFIX);
        // Empty: the folder of the running program.
        QCOMPARE(quillmoor::ProgramFolder().AppDir(), QCoreApplication::applicationDirPath() + '/');
    }

    // Quit must clear up just as the close box does, even when no file was opened and the plain
    // files were there before the window started.
    void quitEmptiesTheWorkFolder()
    {
        FakeServices services;
        TestProgramFolder folder;
        QVERIFY(writeAll(folder.workFolder() + "table.bin", "x"));
        QVERIFY(writeAll(folder.workFolder() + "table.bin.unzlib", "x"));
        Window w(folder);
        w.window.show();
        w.trigger("mnuQuit");
        QVERIFY(!w.window.isVisible());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // A command waiting for the tool refuses a second one, keeps the window
    // working, and puts off a close until the tool is done.
    void commandsWhileTheToolRuns()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile("table.bin", standardRecords());
#ifdef Q_OS_WIN
        QVERIFY(folder.replaceTool("real " QUILLMOOR_ZLIBTOOL "\nsleep 1000\nrun-real\n"));
#else
        // The script waits one second and then turns into the real tool with the same arguments,
        // so the command still succeeds, only late. The Windows script does the same with 1000
        // milliseconds.
        QVERIFY(folder.replaceTool("sleep 1\nexec '" QUILLMOOR_ZLIBTOOL "' \"$@\"\n"));
#endif
        Window w(folder);
        w.window.show();

        // Each flag starts with the value the checks reject, so the test fails if the timer never
        // fires.
        bool ranDuringWait = false;
        bool closedDuringWait = true;
        bool commandsShownDisabled = false;
        bool pointerBusy = false;
        QStringList workFilesDuringWait;
        // The test never returns to an event loop of its own, so this timer can fire only inside
        // the wait of the Open below. It records its findings for later, because a failing QVERIFY
        // in here would leave just the lambda.
        QTimer::singleShot(0, &w.window, [&] {
            ranDuringWait = w.window.isBusy();
            commandsShownDisabled = !w.window.findChild<QAction *>("MnuFileOpen")->isEnabled()
                                    && !w.window.findChild<QAction *>("MnuSaveFile")->isEnabled()
                                    && !w.window.findChild<QAction *>("MnuUndo")->isEnabled();
            // overrideCursor() returns null while no override is set, hence the test before the
            // shape is read.
            pointerBusy = QApplication::overrideCursor()
                          && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            w.open(services, userFile);
            w.trigger("MnuSaveFile");
            closedDuringWait = w.window.close();
            workFilesDuringWait = folder.workFiles();
        });
        w.open(services, userFile);

        QVERIFY(ranDuringWait);
        QVERIFY(commandsShownDisabled);
        QVERIFY(pointerBusy);
        QVERIFY(!QApplication::overrideCursor());
        // One request in all: the second Open was turned away before it reached the file dialog.
        QCOMPARE(services.chooser.requests.size(), std::size_t(1));
        QVERIFY(!closedDuringWait);
        // Only the copy of the user's file is there during the wait, so neither the refused
        // commands nor the postponed close touched the running one.
        QCOMPARE(workFilesDuringWait, QStringList{"table.bin"});
        QVERIFY(services.messages.shown.empty());
        // The close happened once the command was over.
        QVERIFY(!w.window.isVisible());
        QCOMPARE(folder.workFiles(), QStringList());
    }

    // With unsaved changes, Open, the close box and Quit first ask; each
    // answer does what it says, and a failed Save under the question keeps
    // everything.
    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveFails");
        // Three commands with four outcomes each give twelve rows. The last outcome also answers
        // Save and differs only in the tool failing.
        for (const char *command : {"open", "close", "quit"}) {
            QTest::addRow("%s, save", command) << QString(command) << Answer::Save << false;
            QTest::addRow("%s, discard", command) << QString(command) << Answer::Discard << false;
            QTest::addRow("%s, cancel", command) << QString(command) << Answer::Cancel << false;
            QTest::addRow("%s, save fails", command) << QString(command) << Answer::Save << true;
        }
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        QFETCH(bool, saveFails);
        FakeServices services;
        TestProgramFolder folder;
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        // Taken before the edit, so that the outcomes that must not save can be checked byte for
        // byte.
        const QByteArray before = readAll(file);
        Window w(folder);
        w.window.show();
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("4242"));
        // The tool is swapped only now because Open needed a working one; from here on compressing
        // fails.
        if (saveFails)
            QVERIFY(folder.replaceTool("exit 1\n"));

        services.messages.answers = {answer};
        if (command == QLatin1String("open"))
            w.open(services, file);
        else if (command == QLatin1String("close"))
            w.window.close();
        else
            w.trigger("mnuQuit");

        QCOMPARE(services.messages.asked.size(), std::size_t(1));
        const Question &asked = services.messages.asked[0];
        QCOMPARE(asked.text, QStringLiteral("Save changes to table.bin?"));
        QCOMPARE(asked.buttons, (std::vector<Answer>{Answer::Save, Answer::Discard, Answer::Cancel}));
        QCOMPARE(asked.defaultButton, Answer::Save);
        QCOMPARE(asked.escapeButton, Answer::Cancel);

        // Discard goes on, and so does Save if it worked. Cancel and a failed Save both stop the
        // command.
        const bool goesOn = answer == Answer::Discard || (answer == Answer::Save && !saveFails);
        const bool saved = answer == Answer::Save && !saveFails;
        if (saved)
            QCOMPARE(decodeTable(folder.expand(file)).at(3).FirstValue, std::int16_t(4242));
        else
            QCOMPARE(readAll(file), before);
        if (saveFails)
            QVERIFY(services.messages.lastText().startsWith(text(MainTexts::CompressFailed)));
        if (command == QLatin1String("open")) {
            // The first request comes from opening the file above. A second one appears only if
            // the command got past the question.
            QCOMPARE(services.chooser.requests.size(), std::size_t(goesOn ? 2 : 1));
        } else {
            QCOMPARE(w.window.isVisible(), !goesOn);
        }
        if (!goesOn) {
            // Nothing lost: the edit is still there and still unsaved.
            QCOMPARE(w.recordAt(3).FirstValue, std::int16_t(4242));
            QVERIFY(w.window.isWindowModified());
        }
    }

    // No unsaved change, no question: also after an edit put back, and
    // after undo back to the saved point.
    void noQuestionWithoutUnsavedChanges()
    {
        FakeServices services;
        TestProgramFolder folder;
        const QString file = folder.makeUserFile("table.bin", standardRecords());
        Window w(folder);
        w.window.show();
        w.open(services, file);
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::click(w.List1, QStringLiteral("5")); // showing writes nothing
        QVERIFY(!w.window.isWindowModified());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("1501"));
        QVERIFY(w.window.isWindowModified());
        // Typing 1500 again clears the mark because the record is once more equal to the saved
        // one. ENGLAND's record would not get back that way: its first edit turns status 2 into 1.
        Window::type(w.txt[1], QStringLiteral("1500"));
        QVERIFY(!w.window.isWindowModified());
        Window::type(w.txt[2], QStringLiteral("9"));
        QVERIFY(w.window.isWindowModified());
        w.trigger("MnuUndo");
        QVERIFY(!w.window.isWindowModified());
        // No answer is queued for either command, and none is needed, as the undo brought the
        // table back to its saved state.
        w.open(services, file);
        w.window.close();
        QVERIFY(services.messages.asked.empty());
        QVERIFY(!w.window.isVisible());
    }

    void titleNamesTheFile()
    {
        FakeServices services;
        TestProgramFolder folder;
        Window w(folder);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Quillmoor"));
        w.open(services, folder.makeUserFile("Unnamed_1856", standardRecords()));
        // "[*]" is Qt's placeholder for the unsaved mark. windowTitle() returns it as written,
        // whether or not the window is modified, so the mark itself is checked through
        // isWindowModified().
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Unnamed_1856[*] - Quillmoor"));
        QVERIFY(!w.window.isWindowModified());
        Window::click(w.List2, QStringLiteral("AUSTRIA"));
        Window::type(w.txt[1], QStringLiteral("7"));
        QVERIFY(w.window.isWindowModified());
        w.trigger("MnuSaveFile");
        QCOMPARE(services.messages.lastText(), QStringLiteral("Save..."));
        QVERIFY(!w.window.isWindowModified());
        // A failed Open leaves no file open.
        services.messages.answers = {Answer::Discard};
        // The content is compressed properly but is no table, so this Open fails after the tool
        // has done its work.
        w.open(services, folder.makeCompressed("broken.bin", "not a table"));
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Quillmoor"));
    }
};

// Makes a main() that creates the application and runs every private slot. The .moc file has to be
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(frmMainOpenSaveTest)
#include "frmMainOpenSaveTest.moc"
