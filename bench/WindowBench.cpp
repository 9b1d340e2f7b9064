// Open and Save end to end in the main window: the file chooser and the
// message boxes replaced through their seams, the real compression tool,
// an offscreen window. Against the sum of the floors of the same steps:
// the file read or written in one call and zlib's one-shot call run as a
// process.
#include "BenchHarness.h"
#include "OneCallIo.h"
#include "ProgramInstallation.h"
#include "RelinkFixture.h"
#include "ReplacedDialogs.h"
#include "WindowSteps.h"

#include "MainTexts.h"
#include "ProgramLook.h"
#include "frmMain.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

// Open and Save each within twice the sum of their floors.
constexpr double EndToEndGoal = 2.0;
// A large file: both lists filled within 300 ms.
constexpr std::int32_t LargeRecords = 100'000;
constexpr double LargeOpenSeconds = 0.300;
const std::int32_t UsualRecords = TableSizes.front();

// From Save to the user's file replaced.
void measureSave(benchmark::State &state, ReplacedDialogs &services, const ProgramInstallation &installation,
                 std::int32_t records)
{
    services.chooser.answer = QString::fromStdString(installation.userFile().string());
    installation.emptyWorkFolder();
    auto window = shownWindow(installation);
    trigger(*window, "MnuFileOpen");
    if (!listsFilled(*window, records)) {
        state.SkipWithError("Open did not fill both lists");
        return;
    }
    const QString saved = toQString(MainTexts::Saved);
    for (auto _ : state) {
        services.messages.last.clear();
        trigger(*window, "MnuSaveFile");
        if (services.messages.last != saved)
            state.SkipWithError("Save did not end with its message");
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    ProgramLook::apply();
    ReplacedDialogs services;

    const ProgramInstallation usual(UsualRecords);
    const ProgramInstallation large(LargeRecords);
    if (!usual.ready() || !large.ready()) {
        std::cerr << "cannot prepare the program folders\n";
        return EXIT_FAILURE;
    }

    const std::string label = countLabel(UsualRecords);
    const std::string open = "Open, " + label + " records (window, real tool)";
    const std::string openFloor = "read in one call + one-shot uncompress process, " + label + " records";
    const std::string save = "Save, " + label + " records (window, real tool)";
    const std::string saveFloor = "write in one call + one-shot compress2 process, " + label + " records";
    const std::string openLarge = "Open, " + countLabel(LargeRecords) + " records (window, real tool)";

    benchmark::RegisterBenchmark(open.c_str(), [&](benchmark::State &state) {
        measureOpen(state, services, usual, UsualRecords);
    })->UseRealTime();
    benchmark::RegisterBenchmark(openFloor.c_str(), [&](benchmark::State &state) {
        const std::vector<std::string> expand{QUILLMOOR_BENCH_ONESHOT, usual.floorPacked().string(), "-d"};
        for (auto _ : state) {
            if (!runAndWait(expand) || !readInOneCall(usual.floorPlain()))
                state.SkipWithError("the floor's steps failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(save.c_str(), [&](benchmark::State &state) {
        measureSave(state, services, usual, UsualRecords);
    })->UseRealTime();
    benchmark::RegisterBenchmark(saveFloor.c_str(), [&](benchmark::State &state) {
        const std::vector<std::string> compress{QUILLMOOR_BENCH_ONESHOT, usual.floorPlain().string()};
        for (auto _ : state) {
            if (!writeInOneCall(usual.floorPlain(), usual.plain()) || !runAndWait(compress))
                state.SkipWithError("the floor's steps failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(openLarge.c_str(), [&](benchmark::State &state) {
        measureOpen(state, services, large, LargeRecords);
    })->UseRealTime();

    harness.compare(open, openFloor, EndToEndGoal);
    harness.compare(save, saveFloor, EndToEndGoal);
    harness.compareWithFixed(openLarge, "300 ms on this machine", LargeOpenSeconds, 1.0);
    return harness.run();
}
