#include "console/ui/logic/DeviceListLogic.h"

#include "common/config/ConfigReset.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/PanelModel.h"

#include <utility>

namespace talvo::console {

DeviceListLogic::DeviceListLogic(DeviceList list, config::Tag_GlobalBuffer& image,
                                 const config::Tag_Cliente& cliente)
    : list_(list), image_(image), cliente_(cliente) {}

int DeviceListLogic::rows() const {
    switch (list_) {
        case DeviceList::Expansions:
            return config::kExpansionEntries;
        case DeviceList::RemoteModules:
            return config::kLcdEntries + config::kSynopticEntries;
        case DeviceList::PowerStations:
            break;
    }
    return config::kStationEntries;
}

transfer::Section DeviceListLogic::section() const {
    switch (list_) {
        case DeviceList::Expansions:
            return transfer::Section::Expansions;
        case DeviceList::RemoteModules:
            return transfer::Section::RemoteDevices;
        case DeviceList::PowerStations:
            break;
    }
    return transfer::Section::PowerStations;
}

int DeviceListLogic::captionText() const {
    switch (list_) {
        case DeviceList::Expansions:
            return i18n::kExpansionsTitleText;
        case DeviceList::RemoteModules:
            return i18n::kRemoteDevicesTitleText;
        case DeviceList::PowerStations:
            break;
    }
    // The page is headed as its node of the tree, in the plural, not with the
    // default name of one station.
    return i18n::kPowerStationsTitleText;
}

QString DeviceListLogic::rowLabel(int row, const std::function<QString(int)>& text) const {
    switch (list_) {
        case DeviceList::Expansions:
            // "Expansion #1": the text ends in its own sign.
            return text(config::kExpansionNameText) + QString::number(row + 1);
        case DeviceList::RemoteModules:
            return text(row < config::kLcdEntries ? config::kLcdNameText
                                                  : config::kSynopticNameText) +
                   QLatin1Char(' ') + QString::number(row % config::kLcdEntries + 1);
        case DeviceList::PowerStations:
            break;
    }
    return text(config::kStationNameText) + QLatin1Char(' ') + QString::number(row + 1);
}

bool DeviceListLogic::modelHasDevices() const {
    const auto model = panel::PanelTypeFromByte(cliente_.TipoCentrale);
    // An expansion board fits every model but the two smallest ones.
    if (list_ == DeviceList::Expansions)
        return model != panel::PanelTypeCode::Talvo2 && model != panel::PanelTypeCode::Talvo4;
    return model == panel::PanelTypeCode::Talvo8_24;
}

config::Tag_Dispositivo& DeviceListLogic::device(int row) {
    return const_cast<config::Tag_Dispositivo&>(std::as_const(*this).device(row));
}

const config::Tag_Dispositivo& DeviceListLogic::device(int row) const {
    const auto at = static_cast<std::size_t>(row);
    switch (list_) {
        case DeviceList::Expansions:
            return image_.Espansioni.at(at);
        case DeviceList::RemoteModules:
            return row < config::kLcdEntries ? image_.Lcds.at(at)
                                             : image_.Sinottici.at(at - config::kLcdEntries);
        case DeviceList::PowerStations:
            break;
    }
    return image_.Stazioni.at(at);
}

bool DeviceListLogic::present(int row) const { return device(row).Presente != 0; }

const QString& DeviceListLogic::name(int row) const { return device(row).Descrizione; }

bool DeviceListLogic::togglePresence(int row) {
    if (!modelHasDevices() || row < 0 || row >= rows()) return false;
    config::Tag_Dispositivo& d = device(row);
    d.Presente = d.Presente != 0 ? 0 : 1;
    return true;
}

void DeviceListLogic::storeName(int row, const QString& name) {
    if (row < 0 || row >= rows()) return;
    device(row).Descrizione = name;
}

}  // namespace talvo::console
