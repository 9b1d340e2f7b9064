#include "CliProcess.h"

#include "TestFiles.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::cli::test {

namespace {

constexpr int ExecFailedStatus = 127;
// A run that waits on a pipe would hang the test: the alarm, which outlives
// the exec, ends it (exitCode -1).
constexpr unsigned DeadlineSeconds = 30;

std::string environmentOr(const char *name, const std::string &fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace

CliProcess CliProcess::run(const std::vector<std::string> &arguments, const std::filesystem::path &workFolder)
{
    // Captured output lives outside the work folder, which then holds
    // exactly what the program left there.
    const zlibtool::test::TempDir capture;
    const std::string outPath = (capture.path() / "stdout").string();
    const std::string errorPath = (capture.path() / "stderr").string();
    const std::string workPath = workFolder.string();
    // Another build of the program (the Windows one) and what starts it
    // (wine) may be given, as for the tool's process tests.
    std::string program = environmentOr("QUILLMOOR_CLI", QUILLMOOR_CLI_PATH);
    std::string launcher = environmentOr("QUILLMOOR_CLI_LAUNCHER", "");
    const std::string started = launcher.empty() ? program : launcher;

    // Everything the child needs is prepared before fork.
    std::vector<std::string> argumentsCopy = arguments;
    std::vector<char *> argv;
    if (!launcher.empty())
        argv.push_back(launcher.data());
    argv.push_back(program.data());
    for (std::string &argument : argumentsCopy)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    CliProcess result;
    const pid_t child = ::fork();
    if (child < 0)
        return result;
    if (child == 0) {
        const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errorFd = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int inFd = ::open("/dev/null", O_RDONLY);
        if (outFd < 0 || errorFd < 0 || inFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0
            || ::dup2(errorFd, STDERR_FILENO) < 0 || ::dup2(inFd, STDIN_FILENO) < 0
            || ::chdir(workPath.c_str()) != 0)
            ::_exit(ExecFailedStatus);
        ::alarm(DeadlineSeconds);
        ::execvp(started.c_str(), argv.data());
        ::_exit(ExecFailedStatus);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = zlibtool::test::readText(outPath);
    result.errors = zlibtool::test::readText(errorPath);
    // A Windows program ends its messages' lines with CR LF; they are
    // compared in their LF form. Its output is its own bytes (CSV has CR LF
    // everywhere).
    if (!launcher.empty())
        std::erase(result.errors, '\r');
    return result;
}

bool CliProcess::windowsProgram()
{
    return !environmentOr("QUILLMOOR_CLI_LAUNCHER", "").empty();
}

} // namespace quillmoor::cli::test
