/*
 * Replaces the program's global new and delete with malloc and free that keep running counts in
 * shared atomics, which a HeapWatch resets when made and reads later, so watches made one inside
 * another disturb each other's figures.
 */
#include "HeapWatch.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::size_t sizeOf(void *memory)
{
#ifdef _WIN32
    return _msize(memory);
#else
    return malloc_usable_size(memory);
#endif
}

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> largest{0};

// Lifts value to at least `to`; a failed exchange reloads now, so a larger value from another
// thread is kept.
void raise(std::atomic<std::size_t> &value, std::size_t to)
{
    std::size_t now = value.load();
    while (now < to && !value.compare_exchange_weak(now, to)) {
    }
}

void *take(std::size_t size)
{
    void *memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    raise(largest, size);
    raise(peak, held += sizeOf(memory));
    return memory;
}

void give(void *memory)
{
    if (!memory)
        return;
    // The size must be read before free; it is the same block size take added, so held comes back
    // to where it was.
    held -= sizeOf(memory);
    std::free(memory);
}

} // namespace

void *operator new(std::size_t size) { return take(size); }
void *operator new[](std::size_t size) { return take(size); }
void operator delete(void *memory) noexcept { give(memory); }
void operator delete[](void *memory) noexcept { give(memory); }
void operator delete(void *memory, std::size_t) noexcept { give(memory); }
void operator delete[](void *memory, std::size_t) noexcept { give(memory); }

namespace quillmoor::test {

HeapWatch::HeapWatch() : m_heldAtStart(held.load())
{
    largest = 0;
    peak = m_heldAtStart;
}

std::size_t HeapWatch::largestRequest() const
{
    return largest.load();
}

std::size_t HeapWatch::peakHeld() const
{
    return peak.load() - m_heldAtStart;
}

} // namespace quillmoor::test
