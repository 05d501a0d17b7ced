#include "common/customerdb/CustomerDbSections.h"

#include "common/config/RecordFields.h"

#include <span>
#include <type_traits>

namespace talvo::customerdb {
namespace {

// Image fields the tables do not hold: the panel's clock is read from the
// panel, never stored. After a load they keep their reset values.
bool IsStored(std::string_view field) {
    for (const std::string_view skipped : {"DataCentrale", "OraCentrale"})
        if (field == skipped) return false;
    return true;
}

template <class Image, class Visit>
void VisitEntries(SectionId id, Image& image, Visit&& visit) {
    switch (id) {
        case SectionId::Zones:
            visit(std::span(image.Zone));
            break;
        case SectionId::Outputs:
            visit(std::span(&image.Uscite, 1));
            break;
        case SectionId::Panel:
            visit(std::span(&image.Centrale, 1));
            break;
        case SectionId::Modules:
            visit(std::span(image.ModuliExt));
            break;
        case SectionId::Expansions:
            visit(std::span(image.Espansioni));
            break;
        case SectionId::Stations:
            visit(std::span(image.Stazioni));
            break;
        case SectionId::Lcds:
            visit(std::span(image.Lcds));
            break;
        case SectionId::Synoptics:
            visit(std::span(image.Sinottici));
            break;
    }
}

template <class Entry>
db::Record EntryRow(const Entry& entry) {
    db::Record row;
    config::ForEachField<Entry>([&](const auto& info) {
        if (info.entryIndex || !IsStored(info.name)) return;
        const auto& value = entry.*(info.member);
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>)
            row.set(config::FieldName(info.name), value);
        else
            row.set(config::FieldName(info.name), static_cast<qlonglong>(value));
    });
    return row;
}

template <class Entry>
std::optional<StoredValueFault> EntryFromRow(const db::Record& row, int index, Entry& entry) {
    std::optional<StoredValueFault> fault;
    config::ForEachField<Entry>([&](const auto& info) {
        if (fault) return;
        auto& value = entry.*(info.member);
        using T = std::decay_t<decltype(value)>;
        const QString name = config::FieldName(info.name);
        // A table of an older structure lacks the newer columns: those
        // fields keep their reset values.
        if (!info.entryIndex && !row.contains(name)) return;
        if constexpr (std::is_same_v<T, QString>) {
            if (IsStored(info.name)) value = row.toString(name);
        } else {
            if (info.entryIndex) {
                value = static_cast<T>(index);
            } else if (IsStored(info.name)) {
                const qint64 stored = row.toLongLong(name);
                if (info.range().holds(stored))
                    value = static_cast<T>(stored);
                else
                    fault = StoredValueFault{name, stored, info.minimum, info.maximum};
            }
        }
    });
    return fault;
}

}  // namespace

std::vector<db::Record> SectionRows(const Section& section, const config::Tag_GlobalBuffer& image) {
    std::vector<db::Record> rows;
    VisitEntries(section.id, image, [&](auto entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            db::Record row = EntryRow(entries[i]);
            if (!section.singleRow) row.set(QStringLiteral("Progress"), static_cast<int>(i));
            rows.push_back(std::move(row));
        }
    });
    return rows;
}

std::optional<StoredValueFault> LoadSectionEntry(const Section& section, int entry,
                                                 const db::Record& row,
                                                 config::Tag_GlobalBuffer& image) {
    std::optional<StoredValueFault> fault;
    VisitEntries(section.id, image, [&](auto entries) {
        if (entry >= 0 && static_cast<std::size_t>(entry) < entries.size())
            fault = EntryFromRow(row, entry, entries[static_cast<std::size_t>(entry)]);
    });
    return fault;
}

}  // namespace talvo::customerdb
