#include "ToolProcess.h"

#include "TestFiles.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::zlibtool::test {

namespace {

constexpr int ExecFailedStatus = 127;

std::string environmentOr(const char *name, const std::string &fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

// A Windows tool ends its lines with CR LF; the messages are compared
// with their LF form.
std::string withLfLineEnds(std::string text)
{
    std::erase(text, '\r');
    return text;
}

} // namespace

ToolProcess ToolProcess::run(const std::vector<std::string> &arguments,
                             const std::filesystem::path &workFolder)
{
    // Captured output lives outside the work folder so that the folder's
    // contents are exactly what the tool left there.
    const TempDir capture;
    const std::string errorPath = (capture.path() / "stderr").string();
    const std::string workPath = workFolder.string();
    std::string toolPath = environmentOr("QUILLMOOR_TOOL", QUILLMOOR_ZLIBTOOL_PATH);
    std::string launcher = environmentOr("QUILLMOOR_TOOL_LAUNCHER", "");

    // Everything the child needs is prepared before fork: after it only
    // async-signal-safe calls are made.
    std::vector<std::string> argumentsCopy = arguments;
    std::vector<char *> argv;
    if (!launcher.empty())
        argv.push_back(launcher.data());
    argv.push_back(toolPath.data());
    for (std::string &argument : argumentsCopy)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    ToolProcess result;
    const pid_t child = ::fork();
    if (child < 0)
        return result;
    if (child == 0) {
        const int errorFd = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nullFd = ::open("/dev/null", O_WRONLY);
        if (errorFd < 0 || nullFd < 0 || ::dup2(errorFd, STDERR_FILENO) < 0
            || ::dup2(nullFd, STDOUT_FILENO) < 0 || ::chdir(workPath.c_str()) != 0)
            ::_exit(ExecFailedStatus);
        if (launcher.empty())
            ::execv(toolPath.c_str(), argv.data());
        else
            ::execvp(launcher.c_str(), argv.data());
        ::_exit(ExecFailedStatus);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.errorText = launcher.empty() ? readText(errorPath) : withLfLineEnds(readText(errorPath));
    return result;
}

bool ToolProcess::windowsProgram()
{
    return !environmentOr("QUILLMOOR_TOOL_LAUNCHER", "").empty();
}

} // namespace quillmoor::zlibtool::test
