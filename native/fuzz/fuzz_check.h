#pragma once

#include <cstdlib>

namespace fuzz {

// A broken promise of the code under test: libFuzzer reports the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzz
