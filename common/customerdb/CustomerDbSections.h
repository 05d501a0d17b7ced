#pragma once

#include "common/config/ConfigRecords.h"
#include "common/db/Record.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvo::customerdb {

// The configuration sections in load and save order, each in its table of
// DataPath\Talvo. Single-row tables have no Progress column; on load their
// last matching row counts.
enum class SectionId { Zones, Outputs, Panel, Modules, Expansions, Stations, Lcds, Synoptics };

struct Section {
    SectionId id;
    const char* table;
    int entries;  // rows taken on load
    bool singleRow;
};

inline constexpr std::array<Section, 8> kSections{{
    {SectionId::Zones, "Zone", config::kZoneEntries, false},
    {SectionId::Outputs, "Uscite", 1, true},
    {SectionId::Panel, "Centrale", 1, true},
    {SectionId::Modules, "Estinzione", config::kModuleEntries, false},
    {SectionId::Expansions, "Espansione", config::kExpansionEntries, false},
    {SectionId::Stations, "Stazioni", config::kStationEntries, false},
    {SectionId::Lcds, "LCD", config::kLcdEntries, false},
    {SectionId::Synoptics, "Sinottici", config::kSynopticEntries, false},
}};

// The rows that store the section, with Progress (multi-row tables) but
// without SerialCli, which the caller adds.
[[nodiscard]] std::vector<db::Record> SectionRows(const Section& section,
                                                  const config::Tag_GlobalBuffer& image);
// A stored value its field cannot hold: cast, it would wrap into another
// value, which the panel would then get.
struct StoredValueFault {
    QString field;
    qint64 value = 0;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
};

// Fills entry `entry` of the section from a stored row; Progress-like
// fields take the entry's index, whatever the row says. A value out of its
// field's range stops at that field and is returned; the entry is then
// partly filled and must not be used.
[[nodiscard]] std::optional<StoredValueFault> LoadSectionEntry(const Section& section, int entry,
                                                               const db::Record& row,
                                                               config::Tag_GlobalBuffer& image);

}  // namespace talvo::customerdb
