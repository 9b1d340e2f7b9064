#include "CliProcess.h"

#include "TestFiles.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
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

// The program's command line, ready for exec: the launcher first when one
// is given.
class CommandLine
{
public:
    explicit CommandLine(const std::vector<std::string> &arguments)
        // Another build of the program (the Windows one) and what starts it
        // (wine) may be given, as for the tool's process tests.
        : m_program(environmentOr("QUILLMOOR_CLI", QUILLMOOR_CLI_PATH)),
          m_launcher(environmentOr("QUILLMOOR_CLI_LAUNCHER", "")), m_arguments(arguments)
    {
        if (!m_launcher.empty())
            m_argv.push_back(m_launcher.data());
        m_argv.push_back(m_program.data());
        for (std::string &argument : m_arguments)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
    }
    const char *started() const { return m_argv.front(); }
    char *const *argv() const { return m_argv.data(); }

private:
    std::string m_program;
    std::string m_launcher;
    std::vector<std::string> m_arguments;
    std::vector<char *> m_argv;
};

// What a terminal shows of `written`, on one long line for each line: the
// cursor moved forward as blanks, the other control sequences (Wine's
// console hides and shows the cursor around each character) left out, the
// line breaks as LF.
std::string shownText(const std::string &written)
{
    std::string shown;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\r')
            continue;
        if (written[i] != '\x1B' || i + 1 >= written.size() || written[i + 1] != '[') {
            shown += written[i];
            continue;
        }
        std::size_t end = i + 2;
        while (end < written.size() && !(written[end] >= '@' && written[end] <= '~'))
            ++end;
        if (end < written.size() && written[end] == 'C') {
            const std::string count = written.substr(i + 2, end - i - 2);
            shown.append(count.empty() ? 1 : std::size_t(std::stoul(count)), ' ');
        }
        i = end;
    }
    return shown;
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

CliProcess CliProcess::runOnTerminal(const std::vector<std::string> &arguments,
                                     const std::filesystem::path &workFolder)
{
    const std::string workPath = workFolder.string();
    const CommandLine command(arguments);
    CliProcess result;
    int terminal = -1;
    int side = -1;
    // Wide enough that no line of a table wraps.
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 400;
    if (::openpty(&terminal, &side, nullptr, nullptr, &size) != 0)
        return result;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(terminal);
        ::close(side);
        return result;
    }
    if (child == 0) {
        ::close(terminal);
        if (::setsid() < 0 || ::ioctl(side, TIOCSCTTY, 0) < 0 || ::dup2(side, STDIN_FILENO) < 0
            || ::dup2(side, STDOUT_FILENO) < 0 || ::dup2(side, STDERR_FILENO) < 0 || ::chdir(workPath.c_str()) != 0)
            ::_exit(ExecFailedStatus);
        ::close(side);
        ::alarm(DeadlineSeconds);
        ::execvp(command.started(), command.argv());
        ::_exit(ExecFailedStatus);
    }
    ::close(side);
    // Read until the terminal is let go of, or, should a launcher's helper
    // hold it on, until the program has ended and the terminal is quiet.
    char buffer[4096];
    int status = 0;
    pid_t ended = 0;
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        const int polled = ::poll(&ready, 1, 200);
        if (polled == 0) {
            if (ended != 0 || (ended = ::waitpid(child, &status, WNOHANG)) != 0)
                break;
            continue;
        }
        const ssize_t got = polled < 0 ? -1 : ::read(terminal, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        result.out.append(buffer, std::size_t(got));
    }
    ::close(terminal);
    result.out = shownText(result.out);
    if (ended == 0)
        result.exitCode = exitCodeOf(child);
    else if (ended == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

CliProcess CliProcess::run(const std::vector<std::string> &arguments, const std::filesystem::path &workFolder)
{
    // Captured output lives outside the work folder, which then holds
    // exactly what the program left there.
    const zlibtool::test::TempDir capture;
    const std::string outPath = (capture.path() / "stdout").string();
    const std::string errorPath = (capture.path() / "stderr").string();
    const std::string workPath = workFolder.string();
    // Everything the child needs is prepared before fork.
    const CommandLine command(arguments);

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
        ::execvp(command.started(), command.argv());
        ::_exit(ExecFailedStatus);
    }

    result.exitCode = exitCodeOf(child);
    result.out = zlibtool::test::readText(outPath);
    result.errors = zlibtool::test::readText(errorPath);
    // A Windows program ends its messages' lines with CR LF; they are
    // compared in their LF form. Its output is its own bytes (CSV has CR LF
    // everywhere).
    if (windowsProgram())
        std::erase(result.errors, '\r');
    return result;
}

bool CliProcess::windowsProgram()
{
    return !environmentOr("QUILLMOOR_CLI_LAUNCHER", "").empty();
}

} // namespace quillmoor::cli::test
