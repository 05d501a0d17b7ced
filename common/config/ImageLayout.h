#pragma once

// The image's size in the panel software's own 32-bit layout: natural
// alignment, each string one 4-byte handle. Computed from the field lists, it
// checks at compile time that the records carry exactly the documented
// fields, types and order (6620 bytes for the whole image).

#include "common/config/RecordFields.h"

#include <QString>

#include <array>
#include <cstddef>
#include <type_traits>

namespace talvo::config {

struct LayoutExtent {
    std::size_t size = 0;
    std::size_t align = 1;
};

namespace layout {

constexpr std::size_t AlignUp(std::size_t offset, std::size_t align) {
    return (offset + align - 1) / align * align;
}

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// Native: this build's types, to check that the field lists miss no member.
// Legacy: the original 32-bit record layout.
enum class Model { Native, Legacy };

template <Model model, class T>
constexpr LayoutExtent ExtentOf();

template <Model model, class Record>
constexpr LayoutExtent RecordExtent() {
    std::size_t offset = 0;
    std::size_t align = 1;
    ForEachField<Record>([&](const auto& info) {
        using V = typename std::remove_cvref_t<decltype(info)>::ValueType;
        const LayoutExtent extent = ExtentOf<model, V>();
        offset = AlignUp(offset, extent.align) + extent.size;
        align = extent.align > align ? extent.align : align;
    });
    return {AlignUp(offset, align), align};
}

template <Model model, class T>
constexpr LayoutExtent ExtentOf() {
    if constexpr (model == Model::Legacy && std::is_same_v<T, QString>) {
        return {4, 4};
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return {sizeof(T), alignof(T)};
    } else if constexpr (IsStdArray<T>::value) {
        const LayoutExtent element = ExtentOf<model, typename T::value_type>();
        return {element.size * std::tuple_size_v<T>, element.align};
    } else {
        return RecordExtent<model, T>();
    }
}

}  // namespace layout

template <class Record>
constexpr std::size_t LegacySize() {
    return layout::ExtentOf<layout::Model::Legacy, Record>().size;
}

inline constexpr std::size_t kImageLegacySize = 6620;

static_assert(LegacySize<Tag_Evento>() == 6);
static_assert(LegacySize<Tag_Uscite>() == 8);
static_assert(LegacySize<Tag_GlobalBuffer>() == kImageLegacySize);

// Every member of a record appears in its field list.
static_assert(layout::ExtentOf<layout::Model::Native, Tag_Zona>().size == sizeof(Tag_Zona));
static_assert(layout::ExtentOf<layout::Model::Native, Tag_Centrale>().size == sizeof(Tag_Centrale));
static_assert(layout::ExtentOf<layout::Model::Native, Tag_ModuloExt>().size ==
              sizeof(Tag_ModuloExt));
static_assert(layout::ExtentOf<layout::Model::Native, Tag_Dispositivo>().size ==
              sizeof(Tag_Dispositivo));
static_assert(layout::ExtentOf<layout::Model::Native, Tag_GlobalBuffer>().size ==
              sizeof(Tag_GlobalBuffer));

}  // namespace talvo::config
