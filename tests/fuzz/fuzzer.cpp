#include <cstddef>
#include <cstdint>

#include "base/logging.h"
#include "fuzz/entries.h"

#define QUILLO_TEXT(name) QUILLO_TEXT_NOW(name)
#define QUILLO_TEXT_NOW(name) #name

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // What the game logs of the input it refuses would only slow the fuzzer down.
    Velkor::Logger::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Velkor::Fuzz::Entry entry = Velkor::Fuzz::Entries().at(QUILLO_TEXT(QUILLO_FUZZ_TARGET));
    entry({reinterpret_cast<const char*>(data), size});
    return 0;
}
