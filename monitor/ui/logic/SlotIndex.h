#pragma once

#include <cstddef>

namespace talvo::monitor {

// A panel, port or slot number checked by the caller, as a container index.
inline std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace talvo::monitor
