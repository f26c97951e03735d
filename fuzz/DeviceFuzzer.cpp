// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzz target: libFuzzer's bytes decoded into a front end's input
// (FuzzInput.h, where the byte format is), handed to a fresh DeviceCore as it
// arrives, one input at each pass of message handling, so that input comes in
// the middle of strokes, carries, clearings and turnings over (FuzzRun.h).
// The device's picture is checked at every frame and at rest; a broken
// invariant aborts with a message saying which (PictureChecks.h, FuzzRun.cpp).
//
//   build-fuzz/device_fuzzer -runs=N build-fuzz/corpus fuzz/corpus
//   FUZZ_VERBOSE=1 build-fuzz/device_fuzzer fuzz/corpus/carry   (one input, told)

#include "FuzzInput.h"
#include "FuzzRun.h"
#include "PictureChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

// The pictures of every window's contents and of zero, composed once.
PictureChecks* checks = nullptr;
bool verbose = false;

} // namespace

extern "C" int LLVMFuzzerInitialize([[maybe_unused]] int* argc, [[maybe_unused]] char*** argv) {
    static PictureChecks made;
    checks = &made;
    const char* told = std::getenv("FUZZ_VERBOSE");
    verbose = told != nullptr && *told != '\0' && *told != '0';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInputs inputs = DecodeFuzzInput(std::span<const std::uint8_t>(data, size));
    // The run holds a device and its painter's pictures: better on the heap.
    const auto run = std::make_unique<FuzzRun>(*checks, std::move(inputs), verbose);
    run->Run();
    return 0;
}
