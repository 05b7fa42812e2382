/*
 * Passes each libFuzzer input to the one target that FUZZ_TARGET names.
 */
#include <cstddef>

#include "tools/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  zerrow::fuzz::FUZZ_TARGET({data, size});
  return 0;
}
