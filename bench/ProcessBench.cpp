// The process runner starting a trivial child and returning after it ends,
// against QProcess's own blocking wait and a plain fork, exec and waitpid of
// the same child.
#include "BenchHarness.h"

#include "Scn_Process.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/wait.h>
#include <unistd.h>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

constexpr const char *TrivialChild = "/bin/true";
// Within twice either floor.
constexpr double RunnerGoal = 2.0;
// A wait that polls every 100 ms costs that much for any child; the runner
// must stay far below it.
constexpr double PollingWaitSeconds = 0.100;
constexpr double FarBelowPollingGoal = 0.1;

const std::string RunnerName = "Scn_Process::Run_Process /bin/true";
const std::string QProcessName = "QProcess start + waitForFinished /bin/true";
const std::string ForkName = "fork + exec + waitpid /bin/true";

bool forkExecWait()
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::execl(TrivialChild, TrivialChild, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    QCoreApplication application(argc, argv);

    benchmark::RegisterBenchmark(RunnerName.c_str(), [](benchmark::State &state) {
        Scn_Process runner;
        for (auto _ : state) {
            if (!runner.Run_Process(QString::fromLatin1(TrivialChild), {}).succeeded())
                state.SkipWithError("Run_Process failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(QProcessName.c_str(), [](benchmark::State &state) {
        for (auto _ : state) {
            QProcess process;
            process.start(QString::fromLatin1(TrivialChild), {});
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                state.SkipWithError("QProcess failed");
        }
    })->UseRealTime();
    benchmark::RegisterBenchmark(ForkName.c_str(), [](benchmark::State &state) {
        for (auto _ : state) {
            if (!forkExecWait())
                state.SkipWithError("fork/exec failed");
        }
    })->UseRealTime();

    harness.compare(RunnerName, QProcessName, RunnerGoal);
    harness.compare(RunnerName, ForkName, RunnerGoal);
    harness.compareWithFixed(RunnerName, "a wait polling every 100 ms", PollingWaitSeconds,
                             FarBelowPollingGoal);
    return harness.run();
}
