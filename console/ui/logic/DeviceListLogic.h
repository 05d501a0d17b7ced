#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/transfer/sections/TransferSections.h"

#include <QString>

#include <functional>

namespace talvo::console {

// The device lists only the 8/24-zone model has, each edited on one grid:
// a presence column and a name column.
enum class DeviceList { Expansions, RemoteModules, PowerStations };

// The list's rules over the working image, without widgets. Presence and
// names go straight into the image.
class DeviceListLogic {
public:
    DeviceListLogic(DeviceList list, config::Tag_GlobalBuffer& image,
                    const config::Tag_Cliente& cliente);

    [[nodiscard]] DeviceList list() const { return list_; }
    // Expansions: 2; remote modules: 4 keypads then 4 synoptic panels;
    // power stations: 4.
    [[nodiscard]] int rows() const;
    // The section a read or send of this list moves.
    [[nodiscard]] transfer::Section section() const;
    // Text of the page's caption: the title of its node in the page tree.
    [[nodiscard]] int captionText() const;
    // The row's label, e.g. "LCD keypad 2".
    [[nodiscard]] QString rowLabel(int row, const std::function<QString(int)>& text) const;

    // Whether the model can have these devices: the presence column is
    // white and takes clicks only then. Looked up each time: a read's
    // identity check may change the model while the page is shown. Names can
    // always be typed.
    [[nodiscard]] bool modelHasDevices() const;

    [[nodiscard]] bool present(int row) const;
    [[nodiscard]] const QString& name(int row) const;
    // A click in the presence column; false when the model has no such
    // devices and nothing changed.
    bool togglePresence(int row);
    void storeName(int row, const QString& name);

private:
    [[nodiscard]] config::Tag_Dispositivo& device(int row);
    [[nodiscard]] const config::Tag_Dispositivo& device(int row) const;

    DeviceList list_;
    config::Tag_GlobalBuffer& image_;
    const config::Tag_Cliente& cliente_;
};

}  // namespace talvo::console
