/*
 * Populates the writable pages of a large buffer in one madvise call before it is written; buffers
 * under one mebibyte, and systems without MADV_POPULATE_WRITE, are left to fault in page by page.
 */
#include "PrefaultMemory.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

void prefaultMemory(void* begin, size_t size)
{
#ifdef MADV_POPULATE_WRITE
    constexpr size_t kWorthIt = size_t(1) << 20;
    if (size < kWorthIt)
        return;
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Only pages wholly inside the buffer are advised: with 4096-byte pages, begin 0x1010 and size
    // 0x3000 give from 0x2000 and to 0x4000.
    const auto from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<uintptr_t>(begin) + size) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); // a hint only
#else
    (void)begin;
    (void)size;
#endif
}

} // namespace platform
