// A child with a known behaviour for the runner's tests, the same on every
// system. Its arguments are steps, done in order:
//
//   sleep MS        waits MS milliseconds
//   out TEXT        writes TEXT and a line end to stdout
//   err TEXT        writes TEXT and a line end to stderr
//   flood-out N     writes N letters 'o' to stdout
//   flood-err N     writes N letters 'e' to stderr
//   pid FILE        writes its process ID into FILE
//   touch FILE      makes FILE, empty, as its last act so far
//   exit N          ends with exit code N
//   crash           ends as a crashed process does
//   argv FILE ...   writes every argument after FILE into FILE (UTF-8, each
//                   ended by a zero byte) and ends with exit code 0
//
// Without an exit step it ends with exit code 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

using Path = std::filesystem::path;

#ifdef _WIN32
std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}
unsigned long processId() { return GetCurrentProcessId(); }
#else
unsigned long processId() { return static_cast<unsigned long>(::getpid()); }
#endif

void flood(std::FILE *stream, long count, char letter)
{
    const std::string block(4096, letter);
    for (; count > 0; count -= static_cast<long>(block.size()))
        std::fwrite(block.data(), 1, std::min<std::size_t>(block.size(), count), stream);
    std::fflush(stream);
}

[[noreturn]] void crash()
{
#ifdef _WIN32
    // What Windows reports for a program that touched memory it may not.
    TerminateProcess(GetCurrentProcess(), 0xC0000005);
#else
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
#endif
    std::abort();
}

// Runs the steps; `narrow` holds each argument as UTF-8, `paths` as the
// system spells file names.
int run(const std::vector<std::string> &narrow, const std::vector<Path> &paths)
{
    for (std::size_t i = 1; i < narrow.size(); ++i) {
        const std::string &step = narrow[i];
        const bool hasValue = i + 1 < narrow.size();
        if (step == "crash") {
            crash();
        } else if (!hasValue) {
            std::fprintf(stderr, "ProcessChild: step %s needs a value\n", step.c_str());
            return 100;
        } else if (step == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(narrow[++i].c_str())));
        } else if (step == "out" || step == "err") {
            std::FILE *stream = step == "out" ? stdout : stderr;
            std::fprintf(stream, "%s\n", narrow[++i].c_str());
            std::fflush(stream);
        } else if (step == "flood-out" || step == "flood-err") {
            const bool out = step == "flood-out";
            flood(out ? stdout : stderr, std::atol(narrow[++i].c_str()), out ? 'o' : 'e');
        } else if (step == "pid") {
            std::ofstream(paths[++i]) << processId() << '\n';
        } else if (step == "touch") {
            std::ofstream(paths[++i]).flush();
        } else if (step == "exit") {
            return std::atoi(narrow[++i].c_str());
        } else if (step == "argv") {
            std::ofstream file(paths[++i], std::ios::binary);
            for (std::size_t k = i + 1; k < narrow.size(); ++k)
                file << narrow[k] << '\0';
            return file ? 0 : 101;
        } else {
            std::fprintf(stderr, "ProcessChild: unknown step %s\n", step.c_str());
            return 100;
        }
    }
    return 0;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t **argv)
{
    std::vector<std::string> narrow;
    std::vector<Path> paths;
    for (int i = 0; i < argc; ++i) {
        narrow.push_back(utf8(argv[i]));
        paths.emplace_back(argv[i]);
    }
    return run(narrow, paths);
}
#else
int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    return run(arguments, std::vector<Path>(arguments.begin(), arguments.end()));
}
#endif
