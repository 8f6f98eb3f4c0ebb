// The resident memory of this process, as the kernel counts it.
#pragma once

#include <cstddef>

namespace soak {

// Bytes resident now; 0 where the system does not say.
std::size_t residentBytes();

}  // namespace soak
