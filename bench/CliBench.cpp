// quillmoor-cli applying a patch to the ten language tables in one run,
// against the floor of what any such run must do: in one process, read each
// file, expand it and compress it again at the best level with zlib's
// one-shot calls, and write it.
#include "BenchHarness.h"
#include "OneCallIo.h"
#include "RelinkFixture.h"
#include "ScratchFolder.h"

#include "Compressor.h"
#include "ContainerHeader.h"

#include <zlib.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillmoor;
using namespace quillmoor::bench;
using quillmoor::zlibtool::ContainerHeader;

namespace {

constexpr double ApplyGoal = 1.5;
constexpr int Tables = 10;
constexpr std::int32_t RecordsPerTable = 2'000;
constexpr int PatchRows = 100;

const std::string ApplyName = "quillmoor-cli apply, 100-row patch, ten tables of 2,000 records (process)";
const std::string FloorName = "read, uncompress, compress2 level 9, write the ten tables (one process)";

// One read at the file's size, as the floor of any reader.
std::vector<std::uint8_t> readAll(const std::filesystem::path &path)
{
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (fd >= 0 && ::fstat(fd, &status) == 0) {
        bytes.resize(std::size_t(status.st_size));
        if (::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            bytes.clear();
    }
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

// Each row changes its record: another first sound and the other status.
std::string patchText()
{
    std::string text = "id,status,first_sound\r\n";
    for (int row = 0; row < PatchRows; ++row) {
        const int id = 1 + row * (RecordsPerTable / PatchRows);
        text += std::to_string(id) + "," + (row % 2 ? "club" : "national") + "," + std::to_string(20'000 + row)
              + "\r\n";
    }
    return text;
}

bool roundTrip(const std::filesystem::path &path, std::size_t expandedSize)
{
    std::vector<std::uint8_t> input = readAll(path);
    if (input.size() < ContainerHeader::Size)
        return false;
    uLongf size = uLongf(expandedSize);
    const auto plain = std::make_unique_for_overwrite<Bytef[]>(size);
    if (uncompress(plain.get(), &size, input.data() + ContainerHeader::Size,
                   uLong(input.size() - ContainerHeader::Size))
        != Z_OK)
        return false;
    uLongf packedSize = compressBound(size);
    std::vector<std::uint8_t> packed(ContainerHeader::Size + packedSize);
    if (compress2(packed.data() + ContainerHeader::Size, &packedSize, plain.get(), size, Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(ContainerHeader::Size + packedSize);
    return writeInOneCall(path, packed);
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);

    const ScratchFolder scratch;
    const std::vector<std::uint8_t> plain = relinkFileBytes(RecordsPerTable);
    std::vector<std::uint8_t> container;
    if (zlibtool::compressToContainer(plain, container) != zlibtool::ToolError::None) {
        std::cerr << "cannot compress the table\n";
        return EXIT_FAILURE;
    }
    std::vector<std::filesystem::path> files;
    std::vector<std::string> command{QUILLMOOR_BENCH_CLI, "apply", (scratch / "patch.csv").string()};
    for (int i = 0; i < Tables; ++i) {
        files.push_back(scratch / ("Unnamed_" + std::to_string(1855 + i)));
        command.push_back(files.back().string());
    }
    const std::string patch = patchText();
    if (!writeBytes(scratch / "patch.csv", std::span(reinterpret_cast<const std::uint8_t *>(patch.data()), patch.size())))
        return EXIT_FAILURE;

    // Every run starts from the unpatched tables, so that each changes 100
    // records in every file.
    const auto restore = [&](benchmark::State &state) {
        state.PauseTiming();
        for (const auto &file : files) {
            if (!writeInOneCall(file, container))
                state.SkipWithError("cannot write a table");
        }
        state.ResumeTiming();
    };

    benchmark::RegisterBenchmark(ApplyName.c_str(), [&](benchmark::State &state) {
        // The program's line per file would fill the report: it goes to
        // /dev/null while the benchmark runs.
        std::cout.flush();
        const int console = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, STDOUT_FILENO);
        for (auto _ : state) {
            restore(state);
            if (!runAndWait(command))
                state.SkipWithError("quillmoor-cli apply failed");
        }
        ::dup2(console, STDOUT_FILENO);
        ::close(console);
        ::close(null);
    })->UseRealTime();
    benchmark::RegisterBenchmark(FloorName.c_str(), [&](benchmark::State &state) {
        for (auto _ : state) {
            restore(state);
            for (const auto &file : files) {
                if (!roundTrip(file, plain.size()))
                    state.SkipWithError("the one-shot round trip failed");
            }
        }
    })->UseRealTime();

    harness.compare(ApplyName, FloorName, ApplyGoal);
    return harness.run();
}
