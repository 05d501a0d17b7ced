#pragma once

// The field lists of the image and header records: name, member and the
// range of values the field can hold. The names are those of the database
// columns and of the JSON file; code that walks every field (the JSON codec,
// the tables) uses these lists instead of repeating the names.

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace talvo::config {

// The inclusive range of an integer field: what the field, and so its
// wire form, can hold.
struct FieldRange {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;

    [[nodiscard]] constexpr bool holds(std::int64_t value) const {
        return value >= minimum && value <= maximum;
    }
};

template <class Record, class T>
struct FieldInfo {
    using RecordType = Record;
    using ValueType = T;

    std::string_view name;
    T Record::*member;
    std::int64_t minimum = 0;  // integers: inclusive range
    std::int64_t maximum = 0;
    int width = 0;            // texts: cut to this many characters, 0 = no limit
    bool entryIndex = false;  // `Progress`: always the entry's position

    [[nodiscard]] constexpr FieldRange range() const { return {minimum, maximum}; }
};

namespace field {

template <class R, class T>
constexpr FieldInfo<R, T> Int(std::string_view name, T R::*member) {
    return {name, member, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

template <class R, class T>
constexpr FieldInfo<R, T> Ranged(std::string_view name, T R::*member, std::int64_t minimum,
                                 std::int64_t maximum) {
    return {name, member, minimum, maximum};
}

// u8 booleans hold 0 or 1.
template <class R>
constexpr FieldInfo<R, std::uint8_t> Flag(std::string_view name, std::uint8_t R::*member) {
    return {name, member, 0, 1};
}

template <class R>
constexpr FieldInfo<R, std::uint8_t> Index(std::string_view name, std::uint8_t R::*member) {
    return {name, member, 0, 255, 0, true};
}

template <class R, class T>
constexpr FieldInfo<R, T> Plain(std::string_view name, T R::*member, int width = 0) {
    return {name, member, 0, 0, width};
}

}  // namespace field

template <class Record>
struct RecordFields;

template <>
struct RecordFields<Tag_Zona> {
    using R = Tag_Zona;
    static constexpr auto list = std::make_tuple(
        field::Index("Progress", &R::Progress), field::Plain("Descrizione", &R::Descrizione),
        field::Int("TPreallarme", &R::TPreallarme), field::Int("TRicognizione", &R::TRicognizione),
        field::Int("Sapri", &R::Sapri), field::Int("Srial", &R::Srial),
        field::Int("Salca", &R::Salca), field::Int("Scaco", &R::Scaco), field::Int("Opt", &R::Opt));
};

template <>
struct RecordFields<Tag_Uscite> {
    using R = Tag_Uscite;
    static constexpr auto list = std::make_tuple(
        field::Int("PatternPreNac1", &R::PatternPreNac1),
        field::Int("PatternPreNac2", &R::PatternPreNac2),
        field::Int("PatternAllNac1", &R::PatternAllNac1),
        field::Int("PatternAllNac2", &R::PatternAllNac2),
        field::Int("PatternRele", &R::PatternRele), field::Int("TempoRitardo", &R::TempoRitardo),
        field::Int("FunzionePGM", &R::FunzionePGM), field::Int("TacitUscite", &R::TacitUscite));
};

template <>
struct RecordFields<Tag_Centrale> {
    using R = Tag_Centrale;
    static constexpr auto list = std::make_tuple(
        field::Int("Finestra_Allarme", &R::Finestra_Allarme),
        field::Int("TOut_Tacitazione", &R::TOut_Tacitazione),
        field::Int("Riarmo_Spegnimento", &R::Riarmo_Spegnimento),
        field::Int("Riarmo_Stabilizzaz", &R::Riarmo_Stabilizzaz),
        field::Int("Giorno_Notte", &R::Giorno_Notte), field::Int("Notte_Giorno", &R::Notte_Giorno),
        field::Int("Codice", &R::Codice),
        field::Int("CodiceFineEstinzione", &R::CodiceFineEstinzione),
        field::Flag("Automatico_Giorno", &R::Automatico_Giorno),
        field::Flag("Automatico_Notte", &R::Automatico_Notte),
        field::Int("DataCentrale", &R::DataCentrale), field::Int("OraCentrale", &R::OraCentrale),
        field::Int("Rit_Avviso", &R::Rit_Avviso));
};

template <>
struct RecordFields<Tag_Evento> {
    using R = Tag_Evento;
    static constexpr auto list =
        std::make_tuple(field::Int("Ora", &R::Ora), field::Int("Data", &R::Data),
                        field::Int("Evento", &R::Evento), field::Int("Dato", &R::Dato));
};

template <>
struct RecordFields<Tag_ModuloExt> {
    using R = Tag_ModuloExt;
    // ElettroOn is seconds: never negative; the wire carries at most 255
    // units of 5 s, so anything above would wrap (1280 would go as 0, "no
    // limit").
    static constexpr std::int64_t kElettroOnWireMaximum = 255 * 5;
    static constexpr auto list = std::make_tuple(
        field::Index("Progress", &R::Progress), field::Plain("Descrizione", &R::Descrizione),
        field::Flag("Presente", &R::Presente),
        field::Ranged("ElettroOn", &R::ElettroOn, 0, kElettroOnWireMaximum),
        field::Int("Preestinz", &R::Preestinz), field::Int("Zone_A", &R::Zone_A),
        field::Int("Zone_B", &R::Zone_B), field::Int("Zone_C", &R::Zone_C),
        field::Int("Zone_D", &R::Zone_D), field::Int("Opzioni_A", &R::Opzioni_A),
        field::Int("Opzioni_B", &R::Opzioni_B),
        field::Int("TInibizioneReset", &R::TInibizioneReset),
        field::Int("TPreestinzManuale", &R::TPreestinzManuale));
};

template <>
struct RecordFields<Tag_Dispositivo> {
    using R = Tag_Dispositivo;
    static constexpr auto list = std::make_tuple(field::Flag("Presente", &R::Presente),
                                                 field::Plain("Descrizione", &R::Descrizione));
};

template <>
struct RecordFields<Tag_GlobalBuffer> {
    using R = Tag_GlobalBuffer;
    static constexpr auto list = std::make_tuple(
        field::Plain("Zone", &R::Zone), field::Plain("Uscite", &R::Uscite),
        field::Plain("Centrale", &R::Centrale), field::Plain("Eventi", &R::Eventi),
        field::Plain("ModuliExt", &R::ModuliExt), field::Plain("Espansioni", &R::Espansioni),
        field::Plain("Stazioni", &R::Stazioni), field::Plain("LettureZone", &R::LettureZone),
        field::Plain("Lcds", &R::Lcds), field::Plain("Sinottici", &R::Sinottici));
};

template <>
struct RecordFields<Tag_Cliente> {
    using R = Tag_Cliente;
    static constexpr auto list = std::make_tuple(
        field::Int("SerialCli", &R::SerialCli), field::Plain("Nome", &R::Nome, kCustomerTextWidth),
        field::Plain("Indirizzo", &R::Indirizzo, kCustomerTextWidth),
        field::Plain("Comune", &R::Comune, kCustomerTextWidth),
        field::Plain("Telefono", &R::Telefono, kCustomerTextWidth),
        field::Ranged("TipoCentrale", &R::TipoCentrale, '2', '4'),
        field::Plain("DescrImpianto", &R::DescrImpianto, kCustomerTextWidth),
        field::Plain("CodiceCliente", &R::CodiceCliente, kCustomerCodeWidth),
        field::Plain("DataUltModifica", &R::DataUltModifica),
        field::Plain("NotaPresente", &R::NotaPresente),
        field::Plain("Rel_firmware", &R::Rel_firmware, kFirmwareTextWidth));
};

// A field name as a QString (column names, JSON keys).
[[nodiscard]] inline QString FieldName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Calls visit(info) for every field of Record, in declaration order.
template <class Record, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    std::apply([&](const auto&... info) { (visit(info), ...); }, RecordFields<Record>::list);
}

// The range of integer field `name` of Record; nullopt for a text or an
// unknown name.
template <class Record>
[[nodiscard]] constexpr std::optional<FieldRange> IntegerFieldRange(std::string_view name) {
    std::optional<FieldRange> range;
    ForEachField<Record>([&](const auto& info) {
        using T = typename std::decay_t<decltype(info)>::ValueType;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (info.name == name) range = info.range();
        }
    });
    return range;
}

}  // namespace talvo::config
