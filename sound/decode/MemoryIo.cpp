/*
 * Lets FFmpeg read from and write to byte buffers in memory, through callbacks on an AVIOContext.
 * Each callback gets the caller's MemoryInput or MemoryOutput back as its opaque pointer and moves
 * the position kept there, so that object must stay at its address and outlive the context. Input
 * and output share seekTo, which keeps a position between 0 and the size, both included.
 */
#include "MemoryIo.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace quillmoor::sound::ffmpeg {

namespace {

constexpr int BufferSize = 4096;

// The new position for FFmpeg's `whence`, or a negative error.
std::int64_t seekTo(std::size_t position, std::size_t size, std::int64_t offset, int whence)
{
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = std::int64_t(position); break;
    case SEEK_END: base = std::int64_t(size); break;
    default: return AVERROR(EINVAL);
    }
    // Compared this way round so that no sum can overflow. With size 100 and position 40, SEEK_CUR
    // takes offsets from -40 to 60; a refused seek leaves the position as it was.
    if (offset < -base || offset > std::int64_t(size) - base)
        return AVERROR(EINVAL);
    return base + offset;
}

int readInput(void *opaque, std::uint8_t *buffer, int size)
{
    auto *input = static_cast<MemoryInput *>(opaque);
    const std::size_t left = input->bytes.size() - input->position;
    if (left == 0)
        return AVERROR_EOF;
    const std::size_t count = std::min(left, std::size_t(size));
    std::memcpy(buffer, input->bytes.data() + input->position, count);
    input->position += count;
    return int(count);
}

std::int64_t seekInput(void *opaque, std::int64_t offset, int whence)
{
    auto *input = static_cast<MemoryInput *>(opaque);
    if (whence == AVSEEK_SIZE)
        return std::int64_t(input->bytes.size());
    const std::int64_t to = seekTo(input->position, input->bytes.size(), offset, whence);
    if (to >= 0)
        input->position = std::size_t(to);
    return to;
}

// Not const: the signature of the FFmpeg this builds with.
int writeOutput(void *opaque, std::uint8_t *buffer, int size)
{
    auto *output = static_cast<MemoryOutput *>(opaque);
    const std::size_t end = output->position + std::size_t(size);
    // Grows only when the write passes the end, so bytes written after a seek back replace the old
    // ones and keep the size.
    if (end > output->bytes.size())
        output->bytes.resize(end);
    std::memcpy(output->bytes.data() + output->position, buffer, std::size_t(size));
    output->position = end;
    return size;
}

std::int64_t seekOutput(void *opaque, std::int64_t offset, int whence)
{
    auto *output = static_cast<MemoryOutput *>(opaque);
    if (whence == AVSEEK_SIZE)
        return std::int64_t(output->bytes.size());
    const std::int64_t to = seekTo(output->position, output->bytes.size(), offset, whence);
    if (to >= 0)
        output->position = std::size_t(to);
    return to;
}

IoContext open(void *opaque, bool writing)
{
    auto *buffer = static_cast<unsigned char *>(av_malloc(BufferSize));
    if (!buffer)
        return nullptr;
    AVIOContext *io = writing ? avio_alloc_context(buffer, BufferSize, 1, opaque, nullptr, &writeOutput, &seekOutput)
                              : avio_alloc_context(buffer, BufferSize, 0, opaque, &readInput, nullptr, &seekInput);
    // On failure the context has not taken the buffer, so it is freed here; otherwise
    // IoContextFree frees both.
    if (!io)
        av_free(buffer);
    return IoContext(io);
}

} // namespace

IoContext openMemoryInput(MemoryInput &input)
{
    return open(&input, false);
}

IoContext openMemoryOutput(MemoryOutput &output)
{
    return open(&output, true);
}

void quietLog()
{
    // The log level is global to the process, so the first call sets it for every thread.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace quillmoor::sound::ffmpeg
