// Open and Save when things go wrong, one table of faults per command: a
// tool that is missing, cannot run, fails, crashes, writes nothing, damages
// its output or hangs; an output left by an earlier run; a work folder that
// is gone or locked; a chosen file that is no relink table, lies in the work
// folder, is a folder, goes away or cannot be read; a user's file or folder
// that cannot be written, has gone or has become a folder. Each fault is
// checked for what the user is told, for the user's file (untouched, or
// exactly the new table), and for the next good Open or Save working. Then
// a Save killed part-way, and file names that a command line would trip
// over.
//
// Read-only files stop root only when it gives up its power to override
// permissions, which main() does before anything else (see
// giveUpPermissionOverride); cases that need the permissions to hold are
// skipped, saying so, where that was not possible.
#include "MainWindowTestSupport.h"

#include "CompressionTool.h"
#include "LoadError.h"
#include "MainTexts.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace quillmoor;
using namespace quillmoor::test;

namespace {

// Root passes every permission check through these two capabilities. Without
// them the permission bits of the test's files hold for this process, and,
// once gone from the bounding set, for the programs it starts too, just as
// for any other user. Where a step is not allowed nothing changes, and
// permissionsBind() says so.
void giveUpPermissionOverride()
{
#ifdef Q_OS_LINUX
    constexpr int Overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // The bounding set first: changing it needs a capability that the
    // process may still hold only now.
    for (int capability : Overrides)
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, sets) != 0)
        return;
    for (int capability : Overrides) {
        __user_cap_data_struct &set = sets[CAP_TO_INDEX(capability)];
        set.effective &= ~CAP_TO_MASK(capability);
        set.permitted &= ~CAP_TO_MASK(capability);
        set.inheritable &= ~CAP_TO_MASK(capability);
    }
    syscall(SYS_capset, &header, sets);
#endif
}

// Whether a read-only file keeps this process and the programs it starts
// from writing to it.
bool permissionsBind()
{
    const QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe"));
    if (!writeAll(probe, "x") || !QFile::setPermissions(probe, QFileDevice::ReadOwner))
        return false;
    QFile file(probe);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QProcess child;
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral(": >> \"$0\""), probe});
    return child.waitForFinished(30'000) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() != 0;
}

// Changes the permissions of paths and puts the old ones back when asked or
// at the latest when it goes, so that a failed check leaves nothing locked.
class PermissionChanges
{
public:
    PermissionChanges() = default;
    PermissionChanges(const PermissionChanges &) = delete;
    PermissionChanges &operator=(const PermissionChanges &) = delete;
    ~PermissionChanges() { restore(); }

    bool set(const QString &path, QFileDevice::Permissions permissions)
    {
        m_old.emplace_back(path, QFile::permissions(path));
        return QFile::setPermissions(path, permissions);
    }

    void restore()
    {
        while (!m_old.empty()) {
            QFile::setPermissions(m_old.back().first, m_old.back().second);
            m_old.pop_back();
        }
    }

private:
    std::vector<std::pair<QString, QFileDevice::Permissions>> m_old;
};

constexpr QFileDevice::Permissions ReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions NoAccess{};
constexpr QFileDevice::Permissions PlainFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Keeps a hanging tool's case short; the normal limit is back before the
// real tool runs again.
constexpr std::chrono::milliseconds ShortTimeLimit{300};

QString text(std::string_view s)
{
    return toQString(s);
}

const std::vector<RelinkRecord> Records{record(7, 0, 1100, 1200, 1100),
                                        record(21, 0, 1500, 1600, 1500),
                                        record(5, 1, 1400, 1450, 1400)};
const QStringList Ids{"7", "21", "5"};

// The file open before a failing Open: AUSTRIA (21) shows 900.
const std::vector<RelinkRecord> EarlierRecords{record(9, 0, 1, 2, 1), record(21, 0, 900, 901, 900)};
const QStringList EarlierIds{"9", "21"};

// Records after Window::edit(): AUSTRIA (21) gets the first sound 1510,
// mirrored into ThreeValue; its status stays "Nationals".
std::vector<RelinkRecord> editedRecords()
{
    std::vector<RelinkRecord> edited = Records;
    edited[1].FirstValue = 1510;
    edited[1].ThreeValue = 1510;
    return edited;
}

// Wraps a faulty step around the real tool: a run for the other command
// (expanding or compressing) goes to the real tool unchanged; a run for
// this one executes `fault` with $REAL the real tool and $out the output
// that the window waits for.
#ifdef Q_OS_WIN
// On Windows the fake tool's steps (tests/support/FakeTool.cpp).
QByteArray faultyTool(bool onExpand, const QByteArray &fault)
{
    return "real " QUILLMOOR_ZLIBTOOL "\nwhen " + QByteArray(onExpand ? "expand" : "compress") + "\n" + fault;
}

const QByteArray CrashAfterPartOfTheOutput = "write part\ncrash\n";
const QByteArray FailWithMessage = "message No space left on device\nexit 2\n";
const QByteArray FailSilently = "exit 1\n";
const QByteArray WriteNothing = "exit 0\n";
const QByteArray CutTheOutputInHalf = "run-real\ncut-output\n";
const QByteArray CompressOtherBytes = "other-bytes\n";
const QByteArray Hang = "hang\n";
#else
QByteArray faultyTool(bool onExpand, const QByteArray &fault)
{
    const QByteArray real = "'" QUILLMOOR_ZLIBTOOL "'";
    return "REAL=" + real + "\n" + (onExpand ? "[ \"$2\" = -d ]" : "[ \"$2\" != -d ]")
         + " || exec \"$REAL\" \"$@\"\n" + "out=\"$1" + (onExpand ? ".unzlib" : ".zlib")
         + "\"\n" + fault;
}

// The faulty steps.
const QByteArray CrashAfterPartOfTheOutput =
    "printf part > \"$out\"\nulimit -c 0\nkill -s SEGV $$\n";
const QByteArray FailWithMessage = "echo 'No space left on device' >&2\nexit 2\n";
const QByteArray FailSilently = "exit 1\n";
const QByteArray WriteNothing = "exit 0\n";
const QByteArray CutTheOutputInHalf =
    "\"$REAL\" \"$@\" || exit\nsize=$(wc -c < \"$out\")\ntruncate -s $((size / 2)) \"$out\"\n";
const QByteArray CompressOtherBytes =
    "printf 'another table' > \"$1.other\"\n\"$REAL\" \"$1.other\" || exit\n"
    "mv \"$1.other.zlib\" \"$out\"\nrm -f \"$1.other\"\n";
const QByteArray Hang = "exec sleep 60\n";
#endif

// The window with the real tool in a throw-away program folder.
struct Window
{
    explicit Window(const TestProgramFolder &folder, FakeServices &services)
        : window(folder.appDir()), services(services)
    {
        List1 = window.findChild<QListView *>("List1");
        List2 = window.findChild<QListWidget *>("List2");
        firstSound = window.findChild<QLineEdit *>("txt(1)");
        ID_txt = window.findChild<QLineEdit *>("ID_txt");
        cmd_Add = window.findChild<QWidget *>("cmd_Add");
    }

    void trigger(const char *action) { window.findChild<QAction *>(action)->trigger(); }

    void open(const QString &path)
    {
        services.chooser.answers.push_back(path);
        trigger("MnuFileOpen");
    }

    void save() { trigger("MnuSaveFile"); }

    // Picks a team by name; false when it is not in the team list.
    bool pick(const QString &team)
    {
        const QList<QListWidgetItem *> found = List2->findItems(team, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        List2->setCurrentItem(found.constFirst());
        return true;
    }

    // Picks AUSTRIA and types its new first sound: the table becomes
    // editedRecords(). False when the team's record was not shown.
    bool edit()
    {
        if (!pick(QStringLiteral("AUSTRIA")) || firstSound->text() != QStringLiteral("1500")
            || !firstSound->isEnabled())
            return false;
        firstSound->setText(QStringLiteral("1510"));
        return true;
    }

    // Asks for a new record with the ID `id`.
    void add(const QString &id)
    {
        ID_txt->setText(id);
        QTest::mouseClick(cmd_Add, Qt::LeftButton);
    }

    QStringList ids() const { return entries(List1); }

    frmMain window;
    FakeServices &services;
    QListView *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLineEdit *firstSound = nullptr;
    QLineEdit *ID_txt = nullptr;
    QWidget *cmd_Add = nullptr;
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class OpenSaveFaultTest : public QObject
{
    Q_OBJECT

public:
    enum class Fault {
        ToolMissing,
        ToolNotExecutable,
        ToolFails,
        ToolFailsWithMessage,
        ToolCrashes,
        ToolWritesNothing,
        ToolDamagesOutput,
        ToolCompressesOtherBytes,
        StaleOutputOnly,
        ToolHangs,
        NotARelinkTable,
        WorkFolderMissing,
        WorkFolderReadOnly,
        ChosenFileInWorkFolder,
        ChosenFolder,
        ChosenFileVanishes,
        ChosenFileUnreadable,
        UserFileReadOnly,
        UserFolderReadOnly,
        UserFileDeleted,
        UserFolderDeleted,
        UserFileBecameFolder,
    };

    Q_ENUM(Fault)

    // Why a fault cannot be made on this system; nullptr where it can.
    static const char *notOnThisSystem(Fault fault)
    {
#ifdef Q_OS_WIN
        if (fault == Fault::ToolNotExecutable)
            return "Windows has no execute permission: it starts any program whose name ends in .exe";
        if (fault == Fault::WorkFolderMissing)
            return "Windows removes no folder with an open file in it, as the window's lock of its area is";
#else
        Q_UNUSED(fault);
#endif
        return nullptr;
    }

    // What a Save under a fault leaves at the user's file's path.
    enum class UserFile {
        Untouched,  // the old bytes, and nothing of the attempt beside them
        NewTable,   // the edited table
        FolderGone, // nothing: its folder went with the fault
        StillFolder // the folder that took the file's place, as it was
    };
    Q_ENUM(UserFile)

private:
    // One program folder, the user's file in it, and the window.
    struct Scene
    {
        Scene() : userFile(folder.makeUserFile(QStringLiteral("table.bin"), Records)) {}

        QString userFolder() const { return folder.userFile(QString()); }

        bool restoreRealTool() const
        {
            QFile::remove(folder.tool());
            return QFile::copy(QStringLiteral(QUILLMOOR_ZLIBTOOL), folder.tool());
        }

        FakeServices services;
        TestProgramFolder folder;
        QString userFile;
        // What Open is given; a fault may put another path here.
        QString chosen = userFile;
        PermissionChanges permissions;
        Window w{folder, services};
    };

    // Brings about `fault` for the next command; false when it could not.
    static bool arrange(Fault fault, Scene &scene, bool onOpen)
    {
        const TestProgramFolder &folder = scene.folder;
        switch (fault) {
        case Fault::ToolMissing:
            return QFile::remove(folder.tool());
        case Fault::ToolNotExecutable:
            return QFile::setPermissions(folder.tool(), PlainFile);
        case Fault::ToolFails:
            return folder.replaceTool(faultyTool(onOpen, FailSilently));
        case Fault::ToolFailsWithMessage:
            return folder.replaceTool(faultyTool(onOpen, FailWithMessage));
        case Fault::ToolCrashes:
            return folder.replaceTool(faultyTool(onOpen, CrashAfterPartOfTheOutput));
        case Fault::ToolWritesNothing:
            return folder.replaceTool(faultyTool(onOpen, WriteNothing));
        case Fault::ToolDamagesOutput:
            return folder.replaceTool(faultyTool(onOpen, CutTheOutputInHalf));
        case Fault::ToolCompressesOtherBytes:
            return folder.replaceTool(faultyTool(onOpen, CompressOtherBytes));
        case Fault::StaleOutputOnly: {
            // An output of an earlier run lies where the tool's goes: on
            // Open a good table of another file.
            const QString stale = folder.workArea()
                                + (onOpen ? QStringLiteral("table.bin.unzlib")
                                          : QStringLiteral("table.bin.unzlib.zlib"));
            return writeAll(stale, onOpen ? relinkTable({record(44, 0, 1, 1, 1)}) : "stale")
                && folder.replaceTool(faultyTool(onOpen, WriteNothing));
        }
        case Fault::ToolHangs:
            scene.w.window.setToolTimeLimit(ShortTimeLimit);
            return folder.replaceTool(faultyTool(onOpen, Hang));
        case Fault::NotARelinkTable:
            scene.chosen =
                folder.makeCompressed(QStringLiteral("not a table.bin"), QByteArray(100, 'x'));
            return !scene.chosen.isEmpty();
        case Fault::WorkFolderMissing:
            return QDir(folder.workFolder()).removeRecursively();
        case Fault::WorkFolderReadOnly: {
            // On Open the window's own area has to be made again, as at a
            // first Open; on Save it is there, and read-only too.
            bool ok = true;
            for (const QString &area : folder.workAreas()) {
                ok = (onOpen ? QDir(area).removeRecursively()
                             : scene.permissions.set(area, ReadOnlyFolder))
                  && ok;
            }
            return scene.permissions.set(folder.workFolder(), ReadOnlyFolder) && ok;
        }
        case Fault::ChosenFileInWorkFolder:
            scene.chosen = folder.workFolder() + QStringLiteral("table.bin");
            return QFile::copy(scene.userFile, scene.chosen);
        case Fault::ChosenFolder:
            scene.chosen = folder.userFile(QStringLiteral("a folder"));
            return QDir().mkpath(scene.chosen);
        case Fault::ChosenFileVanishes:
            scene.services.chooser.onAnswer = [](const QString &path) { QFile::remove(path); };
            return true;
        case Fault::ChosenFileUnreadable:
            return scene.permissions.set(scene.userFile, NoAccess);
        case Fault::UserFileReadOnly:
            return scene.permissions.set(scene.userFile, QFileDevice::ReadOwner);
        case Fault::UserFolderReadOnly:
            return scene.permissions.set(scene.userFolder(), ReadOnlyFolder);
        case Fault::UserFileDeleted:
            return QFile::remove(scene.userFile);
        case Fault::UserFolderDeleted:
            return QDir(scene.userFolder()).removeRecursively();
        case Fault::UserFileBecameFolder:
            return QFile::remove(scene.userFile) && QDir().mkpath(scene.userFile + "/inside");
        }
        return false;
    }

    // Puts right what `fault` broke; the user's file comes back as `bytes`
    // where the fault took it away.
    static bool undo(Fault fault, Scene &scene, const QByteArray &bytes)
    {
        scene.permissions.restore();
        scene.services.chooser.onAnswer = nullptr;
        scene.w.window.setToolTimeLimit(CompressionTool::DefaultTimeLimit);
        switch (fault) {
        case Fault::ToolMissing:
        case Fault::ToolNotExecutable:
        case Fault::ToolFails:
        case Fault::ToolFailsWithMessage:
        case Fault::ToolCrashes:
        case Fault::ToolWritesNothing:
        case Fault::ToolDamagesOutput:
        case Fault::ToolCompressesOtherBytes:
        case Fault::StaleOutputOnly:
        case Fault::ToolHangs:
            return scene.restoreRealTool();
        case Fault::WorkFolderMissing:
            return QDir().mkpath(scene.folder.workFolder());
        case Fault::ChosenFileInWorkFolder:
            return QFile::remove(scene.chosen);
        case Fault::ChosenFileVanishes:
            return writeAll(scene.userFile, bytes);
        case Fault::UserFolderDeleted:
            return QDir().mkpath(scene.userFolder());
        case Fault::UserFileBecameFolder:
            return QDir(scene.userFile).removeRecursively();
        case Fault::NotARelinkTable:
        case Fault::WorkFolderReadOnly:
        case Fault::ChosenFolder:
        case Fault::ChosenFileUnreadable:
        case Fault::UserFileReadOnly:
        case Fault::UserFolderReadOnly:
        case Fault::UserFileDeleted:
            return true;
        }
        return false;
    }

    static void addColumns()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message"); // how the message starts
        QTest::addColumn<QString>("detail");  // what else it says, if anything
        QTest::addColumn<bool>("needsPermissions");
    }

    // Shown to the user once, with no title.
    static bool toldOnce(const FakeServices &services, const QString &message,
                         const QString &detail)
    {
        if (services.messages.shown.size() != 1)
            return false;
        const Message &shown = services.messages.shown.back();
        return shown.text.startsWith(message) && shown.text.contains(detail)
            && shown.title.isEmpty();
    }

    static QString allTold(const FakeServices &services)
    {
        QStringList texts;
        for (const Message &shown : services.messages.shown)
            texts.append(shown.text);
        return texts.join(QStringLiteral(" | "));
    }

    bool m_permissionsBind = false;

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quillmoor"));
        m_permissionsBind = permissionsBind();
        if (!m_permissionsBind)
            qInfo("Read-only files do not stop this process: the cases that need them are "
                  "skipped.");
    }

    // Every way an Open fails, tried with another file open: the user is
    // told why once; the earlier table is dropped (value boxes emptied and
    // locked, Save and adding refused) unless the Open was refused before
    // it began; neither file changes; and once the fault is gone, Open and
    // Save work again.
    void openFaults_data()
    {
        addColumns();
        QTest::addColumn<bool>("keepsEarlier"); // refused before anything changed
        const QString noDetail;
        QTest::newRow("tool missing")
            << Fault::ToolMissing << text(MainTexts::ToolMissing) << QStringLiteral("zlibtool")
            << false << false;
        QTest::newRow("tool not executable")
            << Fault::ToolNotExecutable << text(MainTexts::ToolNotExecutable)
            << QStringLiteral("zlibtool") << false << false;
        QTest::newRow("tool fails with a message")
            << Fault::ToolFailsWithMessage
            << text(MainTexts::ExpandFailed) + QStringLiteral("\nNo space left on device")
            << noDetail << false << false;
        QTest::newRow("tool crashes after part of its output")
            << Fault::ToolCrashes << text(MainTexts::ExpandFailed) << text(MainTexts::ToolCrashed)
            << false << false;
        QTest::newRow("tool writes nothing")
            << Fault::ToolWritesNothing << text(MainTexts::ToolWroteNothing) << noDetail << false
            << false;
        QTest::newRow("tool writes half its output")
            << Fault::ToolDamagesOutput << text(MainTexts::NotLoaded)
            << text(describe(LoadError::Truncated)) << false << false;
        QTest::newRow("stale output is not taken")
            << Fault::StaleOutputOnly << text(MainTexts::ToolWroteNothing) << noDetail << false
            << false;
        QTest::newRow("tool hangs past the time limit")
            << Fault::ToolHangs << text(MainTexts::ExpandFailed) << text(MainTexts::ToolTimedOut)
            << false << false;
        QTest::newRow("not a relink table")
            << Fault::NotARelinkTable
            << text(MainTexts::NotLoaded) + "\n" + text(describe(LoadError::BadSignatureA))
            << noDetail << false << false;
        QTest::newRow("work folder missing")
            << Fault::WorkFolderMissing << text(MainTexts::WorkFolderMissing) << noDetail << false
            << false;
        QTest::newRow("work folder not writable")
            << Fault::WorkFolderReadOnly << text(MainTexts::CopyFailed)
            << QStringLiteral("cannot be created") << true << false;
        QTest::newRow("file in the work folder")
            << Fault::ChosenFileInWorkFolder << text(MainTexts::FileInWorkFolder) << noDetail
            << false << true;
        QTest::newRow("a folder chosen")
            << Fault::ChosenFolder << text(MainTexts::CopyFailed) << noDetail << false << false;
        QTest::newRow("chosen file vanishes as the dialog closes")
            << Fault::ChosenFileVanishes << text(MainTexts::NoSuchFile) << noDetail << false
            << true;
        QTest::newRow("chosen file unreadable")
            << Fault::ChosenFileUnreadable << text(MainTexts::CopyFailed)
            << QStringLiteral("table.bin") << true << false;
    }
    void openFaults()
    {
        QFETCH(Fault, fault);
        if (const char *why = notOnThisSystem(fault))
            QSKIP(why);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(bool, needsPermissions);
        QFETCH(bool, keepsEarlier);
        if (needsPermissions && !m_permissionsBind)
            QSKIP("Read-only files do not stop this process (root that could not give up "
                  "overriding permissions).");
        Scene scene;
        const QString earlier =
            scene.folder.makeUserFile(QStringLiteral("earlier.bin"), EarlierRecords);
        QVERIFY(scene.folder.isValid() && !scene.userFile.isEmpty() && !earlier.isEmpty());
        const QByteArray before = readAll(scene.userFile);
        const QByteArray earlierBytes = readAll(earlier);
        scene.w.open(earlier);
        QVERIFY(scene.w.pick(QStringLiteral("AUSTRIA")));
        QCOMPARE(scene.w.firstSound->text(), QStringLiteral("900"));
        QVERIFY(scene.services.messages.shown.empty());

        QVERIFY(arrange(fault, scene, true));
        const QByteArray chosenBytes =
            scene.chosen == scene.userFile ? before : readAll(scene.chosen);
        scene.w.open(scene.chosen);
        QVERIFY2(toldOnce(scene.services, message, detail), qPrintable(allTold(scene.services)));
        if (keepsEarlier) {
            QCOMPARE(scene.w.ids(), EarlierIds);
        } else {
            QCOMPARE(scene.w.ids(), QStringList());
            QVERIFY(scene.w.firstSound->text().isEmpty() && !scene.w.firstSound->isEnabled());
            // Nothing of the earlier table can go over the file just chosen.
            scene.w.save();
            QCOMPARE(scene.services.messages.lastText(), text(MainTexts::SaveError));
            // Adding refuses too: the ID list no longer matches the table.
            const std::int32_t count = scene.w.window.table().Count();
            scene.w.add(QStringLiteral("30"));
            QCOMPARE(scene.services.messages.lastText(), text(MainTexts::AddError));
            QCOMPARE(scene.w.window.table().Count(), count);
        }
        scene.permissions.restore();
        QCOMPARE(readAll(earlier), earlierBytes);
        if (fault != Fault::ChosenFileVanishes)
            QCOMPARE(readAll(scene.chosen), chosenBytes);

        // Once the fault is gone, Open and Save work again.
        QVERIFY(undo(fault, scene, before));
        scene.services.messages.shown.clear();
        scene.w.open(scene.userFile);
        QVERIFY2(scene.services.messages.shown.empty(), qPrintable(allTold(scene.services)));
        QCOMPARE(scene.w.ids(), Ids);
        QVERIFY(scene.w.edit());
        scene.w.save();
        QCOMPARE(scene.services.messages.lastText(), text(MainTexts::Saved));
        QCOMPARE(scene.folder.expand(scene.userFile), relinkTable(editedRecords()));
    }

    // Every way a Save fails, after an edit: the user is told why once; the
    // user's file is untouched unless the fault took it away; what the
    // attempt wrote in the work folder is gone, so that a retry finds room;
    // and once the fault is gone, the same edits save.
    void saveFaults_data()
    {
        addColumns();
        QTest::addColumn<UserFile>("userFile");
        QTest::addColumn<QStringList>("workFilesLeft");
        const QString noDetail;
        const QStringList workCopy{"table.bin"};
        QTest::newRow("tool missing")
            << Fault::ToolMissing << text(MainTexts::ToolMissing) << QStringLiteral("zlibtool")
            << false << UserFile::Untouched << workCopy;
        QTest::newRow("tool not executable")
            << Fault::ToolNotExecutable << text(MainTexts::ToolNotExecutable)
            << QStringLiteral("zlibtool") << false << UserFile::Untouched << workCopy;
        QTest::newRow("tool fails")
            << Fault::ToolFails << text(MainTexts::CompressFailed) << noDetail << false
            << UserFile::Untouched << workCopy;
        QTest::newRow("tool fails with a message")
            << Fault::ToolFailsWithMessage
            << text(MainTexts::CompressFailed) + QStringLiteral("\nNo space left on device")
            << noDetail << false << UserFile::Untouched << workCopy;
        QTest::newRow("tool crashes after part of its output")
            << Fault::ToolCrashes << text(MainTexts::CompressFailed) << text(MainTexts::ToolCrashed)
            << false << UserFile::Untouched << workCopy;
        QTest::newRow("tool writes nothing")
            << Fault::ToolWritesNothing << text(MainTexts::ToolWroteNothing) << noDetail << false
            << UserFile::Untouched << workCopy;
        QTest::newRow("tool writes half its output")
            << Fault::ToolDamagesOutput << text(MainTexts::CompressedCheckFailed) << noDetail
            << false << UserFile::Untouched << workCopy;
        QTest::newRow("tool compresses other bytes")
            << Fault::ToolCompressesOtherBytes << text(MainTexts::CompressedCheckFailed)
            << noDetail << false << UserFile::Untouched << workCopy;
        QTest::newRow("stale output is not taken")
            << Fault::StaleOutputOnly << text(MainTexts::ToolWroteNothing) << noDetail << false
            << UserFile::Untouched << workCopy;
        QTest::newRow("tool hangs past the time limit")
            << Fault::ToolHangs << text(MainTexts::CompressFailed) << text(MainTexts::ToolTimedOut)
            << false << UserFile::Untouched << workCopy;
        QTest::newRow("work folder missing")
            << Fault::WorkFolderMissing << text(MainTexts::SaveError)
            << text(MainTexts::WorkFolderMissing) << false << UserFile::Untouched << QStringList();
        // The expanded table it wrote cannot be deleted from a read-only folder.
        QTest::newRow("work folder not writable")
            << Fault::WorkFolderReadOnly << text(MainTexts::CompressFailed) << noDetail << true
            << UserFile::Untouched << QStringList{"table.bin", "table.bin.unzlib"};
        QTest::newRow("user's file read-only")
            << Fault::UserFileReadOnly << text(MainTexts::ReplaceFailed)
            << QStringLiteral("table.bin") << true << UserFile::Untouched << workCopy;
        QTest::newRow("user's folder read-only")
            << Fault::UserFolderReadOnly << text(MainTexts::ReplaceFailed)
            << QStringLiteral("table.bin") << true << UserFile::Untouched << workCopy;
        QTest::newRow("user's folder deleted")
            << Fault::UserFolderDeleted << text(MainTexts::ReplaceFailed)
            << QStringLiteral("table.bin") << false << UserFile::FolderGone << workCopy;
        // The whole table is at hand: Save writes the file anew.
        QTest::newRow("user's file deleted")
            << Fault::UserFileDeleted << text(MainTexts::Saved) << noDetail << false
            << UserFile::NewTable << QStringList();
        QTest::newRow("target is now a folder")
            << Fault::UserFileBecameFolder << text(MainTexts::NotAPlainFile) << noDetail << false
            << UserFile::StillFolder << workCopy;
    }
    void saveFaults()
    {
        QFETCH(Fault, fault);
        if (const char *why = notOnThisSystem(fault))
            QSKIP(why);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(bool, needsPermissions);
        QFETCH(UserFile, userFile);
        QFETCH(QStringList, workFilesLeft);
        if (needsPermissions && !m_permissionsBind)
            QSKIP("Read-only files do not stop this process (root that could not give up "
                  "overriding permissions).");
        Scene scene;
        QVERIFY(scene.folder.isValid() && !scene.userFile.isEmpty());
        const QByteArray before = readAll(scene.userFile);
        scene.w.open(scene.userFile);
        QVERIFY(scene.w.edit());
        QVERIFY(scene.services.messages.shown.empty());

        QVERIFY(arrange(fault, scene, false));
        scene.w.save();
        QVERIFY2(toldOnce(scene.services, message, detail), qPrintable(allTold(scene.services)));
        scene.permissions.restore();
        switch (userFile) {
        case UserFile::Untouched:
            QCOMPARE(readAll(scene.userFile), before);
            QCOMPARE(filesIn(scene.userFolder()), QStringList{"table.bin"});
            break;
        case UserFile::NewTable:
            QCOMPARE(scene.folder.expand(scene.userFile), relinkTable(editedRecords()));
            break;
        case UserFile::FolderGone:
            QVERIFY(!QFileInfo::exists(scene.userFolder()));
            break;
        case UserFile::StillFolder:
            QVERIFY(QDir(scene.userFile + "/inside").exists());
            break;
        }
        QCOMPARE(scene.folder.workFiles(), workFilesLeft);

        // Once the fault is gone, the same edits save.
        QVERIFY(undo(fault, scene, before));
        scene.services.messages.shown.clear();
        scene.w.save();
        QCOMPARE(scene.services.messages.lastText(), text(MainTexts::Saved));
        QCOMPARE(scene.folder.expand(scene.userFile), relinkTable(editedRecords()));
        QCOMPARE(filesIn(scene.userFolder()), QStringList{"table.bin"});
        QCOMPARE(scene.folder.workFiles(), QStringList());
    }

    // Names that a command line or a shell would take apart; the folder
    // they are in has a space in its name too.
    void awkwardNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("commentary  table 1856.bin");
#ifdef Q_OS_WIN
        // Windows names take no double quotes, no | and no backslash, which
        // separates folders there.
        QTest::newRow("quotes") << QStringLiteral("it's the 'English' one.bin");
#else
        QTest::newRow("quotes") << QStringLiteral("it's the \"English\" one.bin");
#endif
        QTest::newRow("non-ASCII letters") << QStringLiteral("Kommentar Ünïcødé ąęłż 名前.bin");
        QTest::newRow("the tool's option") << QStringLiteral("-d");
        QTest::newRow("leading dashes") << QStringLiteral("--help.bin");
#ifdef Q_OS_WIN
        QTest::newRow("shell characters") << QStringLiteral("$(touch made) `touch made`; %PATH% &.bin");
#else
        QTest::newRow("shell characters") << QStringLiteral("$(touch made) `touch made`; |&.bin");
        QTest::newRow("backslash") << QStringLiteral("back\\slash.bin");
#endif
    }
    void awkwardNamesRoundTrip()
    {
        QFETCH(QString, name);
        FakeServices services;
        TestProgramFolder folder;
        const QString userFile = folder.makeUserFile(name, Records);
        QVERIFY(!userFile.isEmpty());
        Window w(folder, services);

        w.open(userFile);
        QVERIFY2(services.messages.shown.empty(), qPrintable(services.messages.lastText()));
        QCOMPARE(w.ids(), Ids);
        QVERIFY(w.edit());
        w.save();
        QCOMPARE(services.messages.lastText(), text(MainTexts::Saved));
        QCOMPARE(folder.expand(userFile), relinkTable(editedRecords()));
        QCOMPARE(filesIn(folder.userFile(QString())), QStringList{name});
        QCOMPARE(folder.workFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(folder.appDir() + "made"));
    }

    // A Save that ends at any moment of the replacement, as when the
    // program is killed or the machine stops: the user's file holds either
    // all its old bytes or all the new ones, and at most the unfinished new
    // file is left beside it. The kills are spread over the time that one
    // whole replacement takes here.
    void killedReplacementLeavesOldOrNew()
    {
        constexpr qsizetype OldSize = 6 * 1024 * 1024;
        constexpr qsizetype NewSize = 8 * 1024 * 1024 + 1234;
        constexpr int Kills = 30;
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("target folder"));
        const QString source = dir.filePath("table.bin.unzlib.zlib");
        const QString targetFolder = dir.filePath("target folder");
        const QString target = targetFolder + "/table.bin";
        const QByteArray oldBytes(OldSize, 'o');
        const QByteArray newBytes(NewSize, 'n');
        QVERIFY(writeAll(source, newBytes));
        const QByteArray oldDigest = digest(oldBytes);
        const QByteArray newDigest = digest(newBytes);

        // Started and waited for until it is about to replace.
        // The whole line, however its bytes arrive (under load, Wine hands
        // them over in pieces).
        const auto start = [&](QProcess &child) {
            child.start(QStringLiteral(QUILLMOOR_REPLACE_CHILD), {source, target});
            const QDeadlineTimer deadline(30'000);
            while (!child.canReadLine()) {
                if (!child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                    return false;
            }
            return child.readLine().trimmed() == "ready";
        };

        // How long a whole replacement takes here, at the longest of a few.
        constexpr int WholeRuns = 3;
        qint64 wholeNs = 0;
        for (int i = 0; i < WholeRuns; ++i) {
            QVERIFY(writeAll(target, oldBytes));
            QProcess whole;
            QVERIFY(start(whole));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(whole.waitForFinished(30'000));
            wholeNs = std::max(wholeNs, timer.nsecsElapsed());
            QCOMPARE(whole.exitCode(), 0);
            QCOMPARE(digest(readAll(target)), newDigest);
            QCOMPARE(filesIn(targetFolder), QStringList{"table.bin"});
        }

        int killed = 0;
        int keptOld = 0;
        int leftBeside = 0;
        for (int i = 0; i < Kills; ++i) {
            QVERIFY(writeAll(target, oldBytes));
            QProcess child;
            QVERIFY(start(child));
            // From at once to half as long again as a whole replacement.
            const qint64 delayNs = wholeNs * 3 * i / (2 * (Kills - 1));
            std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs));
            child.kill();
            QVERIFY(child.waitForFinished(30'000) || child.state() == QProcess::NotRunning);
            if (child.exitStatus() == QProcess::CrashExit)
                ++killed;
            else
                QCOMPARE(child.exitCode(), 0); // a run that ended by itself replaced the file

            const QByteArray now = digest(readAll(target));
            QVERIFY2(now == oldDigest || now == newDigest,
                     qPrintable(QStringLiteral("kill %1: the file is neither old nor new").arg(i)));
            if (now == oldDigest)
                ++keptOld;
            QStringList beside = filesIn(targetFolder);
            beside.removeOne("table.bin");
            QVERIFY2(beside.size() <= 1, qPrintable(beside.join(", ")));
            for (const QString &left : std::as_const(beside)) {
                QVERIFY2(left.startsWith("table.bin."), qPrintable(left));
                QVERIFY(QFile::remove(targetFolder + '/' + left));
                ++leftBeside;
            }
        }
        qInfo("A whole replacement took up to %lld us; %d of %d runs were killed; the old "
              "file stayed %d times, the new one came %d times; %d unfinished files were left "
              "beside it.",
              static_cast<long long>(wholeNs / 1000), killed, Kills, keptOld, Kills - keptOld,
              leftBeside);
        QVERIFY(killed > 0);
    }
};

int main(int argc, char **argv)
{
    // Before any thread exists: each thread has its own capabilities.
    giveUpPermissionOverride();
    QApplication application(argc, argv);
    OpenSaveFaultTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "OpenSaveFaultTest.moc"
