// The libFuzzer builds' handling of a failed property: abort, so that
// libFuzzer reports the finding and keeps the input that caused it.
#include <cstdio>
#include <cstdlib>

#include "fuzz_check.h"

namespace skarveld::fuzz {

void failed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", condition, file, line);
    std::abort();
}

}  // namespace skarveld::fuzz
