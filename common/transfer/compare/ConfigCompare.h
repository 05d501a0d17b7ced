#pragma once

// The configuration held by a panel beside the one the console would send:
// which fields differ, section by section, each named as its page names it.
// Pure logic over two images; the read that fills the panel's image is the
// caller's.

#include "common/config/ConfigRecords.h"
#include "common/transfer/sections/TransferSections.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace talvo::transfer {

struct FieldDifference {
    Section section = Section::Zones;
    QString key;    // the field's path in the JSON file: "Zone[2].TPreallarme", "Zone[2].Opt.bit6"
    QString field;  // the page's words: "Zone 3 - Pre-alarm time (s)"
    QString panelValue;
    QString storedValue;

    friend bool operator==(const FieldDifference&, const FieldDifference&) = default;
};

// What the comparison covers: the panel's model and firmware (after the
// identity check) decide which entries exist and how values travel.
struct CompareScope {
    std::uint8_t TipoCentrale = 0;
    QString Rel_firmware;
    SectionSet sections = SectionSet::all();
};

// Every field of the chosen sections that the panel holds and that differs
// between `panel` (as read) and `stored` (as a send would put it on the
// wire), in transfer order. Fields the panel does not keep are left out:
// names and descriptions (the keypads hold zone names), the event log, the
// readings, the automatic-switch flags, zone 25 and the panel clock, which
// runs on its own. Entries the model lacks are left out too.
[[nodiscard]] std::vector<FieldDifference> CompareImages(const config::Tag_GlobalBuffer& panel,
                                                         const config::Tag_GlobalBuffer& stored,
                                                         const CompareScope& scope,
                                                         const std::function<QString(int)>& text);

// The sections that hold at least one difference.
[[nodiscard]] SectionSet SectionsThatDiffer(std::span<const FieldDifference> differences);

}  // namespace talvo::transfer
