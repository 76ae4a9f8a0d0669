/*
 * Replaces the global allocation operators to count the calls of operator new on each thread,
 * unless a sanitizer is in use.
 */
#include "Support/AllocationCount.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
} // namespace

#ifndef __has_feature
#define __has_feature(name) 0
#endif

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer) && !defined(__SANITIZE_ADDRESS__) &&         \
    !defined(__SANITIZE_THREAD__)

void* operator new(size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would look like a failure, so at least one byte is
    // requested.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

#endif

size_t Kelmo::AllocationCount() {
    return allocationCount;
}
