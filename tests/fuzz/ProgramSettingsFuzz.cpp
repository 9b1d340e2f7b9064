// The program's settings on an arbitrary settings file: the store opened as
// the program opens it, every key read in each way the program reads one,
// the recent files and a commentary folder read through their own classes.
// The recent files are paths, once each, at most as many as kept; and when
// the file was read without a fault, what the program then writes into it
// is what a store opened on it afresh reads back.

#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "CommentaryFolderSettings.h"
#include "ProgramSettings.h"
#include "RecentFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

using namespace quillmoor;
using quillmoor::fuzz::require;

const QString Organization = QStringLiteral("Quillmoor");
const QString RecentFile = QStringLiteral("/tables/recent.bin");
const QString RelinkFile = QStringLiteral("/tables/relink.bin");
const QString CommentaryFolder = QStringLiteral("/sounds/commentary");

quillmoor::fuzz::ScratchFolder &scratch()
{
    static quillmoor::fuzz::ScratchFolder folder;
    return folder;
}

void readEveryKey(QSettings &store)
{
    for (const QString &key : store.allKeys()) {
        const QVariant value = store.value(key);
        static_cast<void>(value.toString());
        static_cast<void>(value.toStringList());
        static_cast<void>(value.toList());
        static_cast<void>(value.toByteArray());
        static_cast<void>(value.toInt());
    }
}

void checkRecent(const QStringList &files)
{
    require(files.size() <= RecentFiles::MaxEntries, "no more recent files than are kept");
    for (qsizetype i = 0; i < files.size(); ++i) {
        require(!files[i].isEmpty(), "a recent file has a path");
        require(files.indexOf(files[i]) == i, "a recent file is listed once");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ::setenv("XDG_CONFIG_HOME", (scratch().folder / "config").c_str(), 1);
    std::filesystem::create_directories(scratch().folder / "config" / Organization.toStdString());
    // Qt's warnings on a damaged file would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static const QCoreApplication *application = new QCoreApplication(*argc, *argv);
    static_cast<void>(application);
    QCoreApplication::setOrganizationName(Organization);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A value in this form is a QDataStream that Qt decodes as it stands,
    // reserving room for whatever count a list in it claims (tens of GiB,
    // never touched, which fails or costs nothing outside the sanitizers):
    // that is Qt's own, and would drown what this target is for.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (text.find("@Variant(") != std::string_view::npos)
        return 0;
    // A file of its own name each run: Qt keeps a settings file it read, and
    // would not read again one of the same size written in the same moment.
    static std::uint64_t run = 0;
    const QString application = QStringLiteral("run%1").arg(++run);
    QCoreApplication::setApplicationName(application);
    const std::filesystem::path file =
        scratch().folder / "config" / Organization.toStdString() / (application.toStdString() + ".conf");
    quillmoor::fuzz::writeFile(file, data, size);

    {
        const std::unique_ptr<QSettings> store = programSettings();
        readEveryKey(*store);
        const bool readWhole = store->status() == QSettings::NoError;
        RecentFiles recent(*store);
        checkRecent(recent.files());
        CommentaryFolderSettings folders(*store);
        static_cast<void>(folders.folderFor(RelinkFile));
        if (readWhole) {
            recent.add(RecentFile);
            recent.flush();
            folders.setFolderFor(RelinkFile, CommentaryFolder);
        }
        if (readWhole && store->status() == QSettings::NoError) {
            // Another name, so that the store reads the file from the disk.
            const QString copy = QString::fromStdString(file.string()) + QStringLiteral(".copy");
            require(QFile::copy(QString::fromStdString(file.string()), copy), "the written settings can be copied");
            QSettings again(copy, QSettings::IniFormat);
            RecentFiles reread(again);
            checkRecent(reread.files());
            require(!reread.files().isEmpty() && reread.files().constFirst() == RecentFile,
                    "a recent file written is read back first");
            require(CommentaryFolderSettings(again).folderFor(RelinkFile) == CommentaryFolder,
                    "a commentary folder written is read back");
            QFile::remove(copy);
        }
    }
    std::filesystem::remove(file);
    return 0;
}
