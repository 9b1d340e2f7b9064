#pragma once

#include <cstddef>

namespace quillmoor::test {

// What a piece of code asks of the heap through new, from the watch's
// making on: the largest single request, and the most held at once. A
// program with a watch links HeapWatch.cpp, which replaces operator new.
class HeapWatch
{
public:
    HeapWatch();
    std::size_t largestRequest() const;
    // Above what was held when the watch was made.
    std::size_t peakHeld() const;

private:
    std::size_t m_heldAtStart;
};

} // namespace quillmoor::test
