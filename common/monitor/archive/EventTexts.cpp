#include "common/monitor/archive/EventTexts.h"

#include <span>

namespace talvo::monitor {
namespace {

// The description at `index` of `run`, or none when outside it.
QString Pick(std::span<const QString> run, int index) {
    if (index < 0 || index >= static_cast<int>(run.size())) return {};
    return run[static_cast<std::size_t>(index)];
}

// The 16 bus devices in the order of their descriptions' run: extinguishing
// 1-2, expansion 1-2, LCD keypad 1-4, repeater 1-4, power station 1-4.
QString DescriptionInRun(const MonitoredPanel& panel, int index) {
    if (index < 0) return {};
    for (const std::span<const QString> group :
         {std::span<const QString>(panel.Estinzione), std::span<const QString>(panel.Espansione),
          std::span<const QString>(panel.LCD), std::span<const QString>(panel.Repeater),
          std::span<const QString>(panel.PowerSupply)}) {
        if (index < static_cast<int>(group.size())) return Pick(group, index);
        index -= static_cast<int>(group.size());
    }
    return {};
}

// The bus address of codes 32 and 33, which orders the groups differently:
// extinguishing 0..1, expansion 2..3, power station 4..7, LCD keypad 8..11,
// repeater 12..15.
QString DescriptionOfBusAddress(const MonitoredPanel& panel, int address) {
    if (address < 0) return {};
    if (address < 2) return Pick(panel.Estinzione, address);
    if (address < 4) return Pick(panel.Espansione, address - 2);
    if (address < 8) return Pick(panel.PowerSupply, address - 4);
    if (address < 12) return Pick(panel.LCD, address - 8);
    return Pick(panel.Repeater, address - 12);
}

QString TextOfChoice(const i18n::LanguageTable& texts, int first, int argument) {
    if (argument < 0 || argument > 1) return {};
    return texts.lookupText(first + argument);
}

bool IsZoneCode(int code) {
    return (code >= 0 && code <= 3) || code == 30 || code == 31 || (code >= 55 && code <= 57);
}

}  // namespace

QString EventText(const i18n::LanguageTable& texts, int code) {
    return texts.lookupText(kFirstEventText + code);
}

QString EventDetail(const i18n::LanguageTable& texts, const MonitoredPanel& panel, int code,
                    int argument, DetailUse use) {
    if (IsZoneCode(code)) return Pick(panel.Zone, argument);
    if (code == 24 || code == 28)
        return TextOfChoice(texts, detail_text::kFirstDetailOf24And28, argument);
    if (code == 26) return TextOfChoice(texts, detail_text::kFirstDetailOf26, argument);
    if (code == 32 || code == 33) return DescriptionOfBusAddress(panel, argument);
    if (code >= 34 && code <= 54) return DescriptionInRun(panel, argument);
    if (code >= 58 && code <= 73) return Pick(panel.PowerSupply, argument);
    if (code >= 74 && use == DetailUse::Viewer) return QString::number(argument);
    return {};
}

}  // namespace talvo::monitor
