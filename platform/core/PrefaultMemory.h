#pragma once

#include <cstddef>

namespace platform {

// Maps the pages of a fresh buffer in one call, before it is written. Where page faults are
// dear (virtual machines), faulting a large buffer in page by page costs more than filling it.
void prefaultMemory(void* begin, size_t size);

} // namespace platform
