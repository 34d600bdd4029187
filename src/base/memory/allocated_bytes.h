#pragma once

#include <cstddef>

namespace brackwold {

/// The bytes that this process's live allocations hold now, as the allocator that the build links counts them: what
/// a reserved but untouched buffer takes as well as a written one, and nothing of what the allocator keeps once freed.
/// AddressSanitizer brings an allocator of its own, whose count glibc's heap statistics do not see (they read 0 there).
std::size_t AllocatedBytes();

} // namespace brackwold
