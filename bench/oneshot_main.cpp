// The floor of the compression tool as a process: the same command line and
// output files, but nothing beyond one read, zlib's one-shot call and one
// write (no checks, no limits, no temporary file, no sync).
//   bench_oneshot FILE -d   expands a container into FILE.unzlib
//   bench_oneshot FILE      compresses FILE into FILE.zlib at level 9
//   bench_oneshot --keep FILE...
//                           expands each container and keeps it, writing
//                           nothing: the reading of the tables of a merge,
//                           which holds them all
#include "ContainerHeader.h"

#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using quillmoor::zlibtool::ContainerHeader;

namespace {

std::vector<std::uint8_t> readAll(const char *path)
{
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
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

bool writeAll(const std::string &path, const std::uint8_t *bytes, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes, size) == ssize_t(size);
    return ::close(fd) == 0 && written;
}

bool expand(const char *path)
{
    const auto input = readAll(path);
    const auto header = ContainerHeader::decode(input);
    if (!header)
        return false;
    uLongf size = header->expandedLength;
    const auto expanded = std::make_unique_for_overwrite<Bytef[]>(size);
    return uncompress(expanded.get(), &size, input.data() + ContainerHeader::Size,
                      uLong(input.size() - ContainerHeader::Size))
               == Z_OK
           && writeAll(std::string(path) + ".unzlib", expanded.get(), size);
}

bool expandAndKeep(std::span<char *const> paths)
{
    std::vector<std::unique_ptr<Bytef[]>> tables;
    for (const char *path : paths) {
        const auto input = readAll(path);
        const auto header = ContainerHeader::decode(input);
        if (!header)
            return false;
        uLongf size = header->expandedLength;
        tables.push_back(std::make_unique_for_overwrite<Bytef[]>(size));
        if (uncompress(tables.back().get(), &size, input.data() + ContainerHeader::Size,
                       uLong(input.size() - ContainerHeader::Size))
            != Z_OK)
            return false;
    }
    return true;
}

bool compress(const char *path)
{
    const auto input = readAll(path);
    uLongf size = compressBound(uLong(input.size()));
    std::vector<std::uint8_t> output(ContainerHeader::Size + size);
    if (compress2(output.data() + ContainerHeader::Size, &size, input.data(), uLong(input.size()),
                  Z_BEST_COMPRESSION)
        != Z_OK)
        return false;
    ContainerHeader header;
    header.streamLength = std::uint32_t(size);
    header.expandedLength = std::uint32_t(input.size());
    const auto headerBytes = header.encode();
    std::copy(headerBytes.begin(), headerBytes.end(), output.begin());
    return writeAll(std::string(path) + ".zlib", output.data(), ContainerHeader::Size + size);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string_view(argv[2]) == "-d")
        return expand(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (argc >= 3 && std::string_view(argv[1]) == "--keep")
        return expandAndKeep(std::span<char *const>(argv + 2, std::size_t(argc - 2))) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (argc == 2)
        return compress(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    return EXIT_FAILURE;
}
