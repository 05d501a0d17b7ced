#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace talvo::config {

// Tells the JSON encoder and decoder which record fields are fixed arrays.
template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

}  // namespace talvo::config
