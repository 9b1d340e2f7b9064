#pragma once

#include <cstdio>
#include <cstdlib>

namespace quillmoor::fuzz {

// A broken property is a crash to libFuzzer: it saves the input that broke
// it and stops, just as it does for a sanitizer report.
inline void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}

} // namespace quillmoor::fuzz
