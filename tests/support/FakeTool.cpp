// A stand-in for the compression tool on Windows, where the tests' shell
// scripts cannot take its place: TestProgramFolder::replaceTool copies it
// over zlib\zlibtool.exe and writes its steps beside it, into
// zlib\zlibtool.plan, one a line:
//
//   real PATH        the real tool
//   when expand      the steps below are for expanding (zlibtool F -d) only;
//   when compress    or for compressing only: the other runs go to the real
//                    tool (without a when line the steps are for every run)
//   sleep MS         waits MS milliseconds
//   run-real         runs the real tool with the same arguments; its failure
//                    ends this one with the same exit code
//   write TEXT       writes TEXT as the output (F.unzlib or F.zlib)
//   cut-output       cuts the output to half its size
//   other-bytes      compresses another table with the real tool, as the output
//   message TEXT     writes TEXT and a line end to stderr
//   crash            ends as a crashed program does
//   hang             waits a minute
//   exit N           ends with exit code N
//
// Without an exit step it ends with exit code 0.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::wstring quoted(const std::wstring &argument)
{
    return L"\"" + argument + L"\"";
}

// Runs `program` with `arguments`; its exit code, or -1 when it did not start.
long run(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    std::wstring line = quoted(program);
    for (const std::wstring &argument : arguments)
        line += L" " + quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return long(code);
}

std::wstring widened(const std::string &text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    fs::path plan = argv[0];
    plan.replace_extension(L".plan");
    std::ifstream steps(plan);
    if (!steps) {
        std::fprintf(stderr, "FakeTool: no plan beside the program\n");
        return 100;
    }
    const bool expanding = arguments.size() >= 2 && arguments[1] == L"-d";
    const fs::path output = arguments.empty() ? fs::path()
                                              : fs::path(arguments[0] + (expanding ? L".unzlib" : L".zlib"));
    std::wstring real;
    std::string line;
    while (std::getline(steps, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        const std::string step = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (step == "real") {
            real = widened(value);
        } else if (step == "when") {
            if ((value == "expand") != expanding)
                return int(run(real, arguments));
        } else if (step == "sleep") {
            Sleep(DWORD(std::stoul(value)));
        } else if (step == "run-real") {
            if (const long code = run(real, arguments); code != 0)
                return int(code);
        } else if (step == "write") {
            std::ofstream(output, std::ios::binary) << value;
        } else if (step == "cut-output") {
            std::error_code error;
            fs::resize_file(output, fs::file_size(output, error) / 2, error);
        } else if (step == "other-bytes") {
            const fs::path other = arguments[0] + L".other";
            std::ofstream(other, std::ios::binary) << "another table";
            if (const long code = run(real, {other.wstring()}); code != 0)
                return int(code);
            std::error_code error;
            fs::rename(other.wstring() + L".zlib", output, error);
            fs::remove(other, error);
        } else if (step == "message") {
            std::fprintf(stderr, "%s\n", value.c_str());
        } else if (step == "crash") {
            // What Windows reports for a program that touched memory it may not.
            TerminateProcess(GetCurrentProcess(), 0xC0000005);
        } else if (step == "hang") {
            Sleep(60'000);
        } else if (step == "exit") {
            return std::stoi(value);
        } else if (!step.empty()) {
            std::fprintf(stderr, "FakeTool: unknown step %s\n", step.c_str());
            return 100;
        }
    }
    return 0;
}
