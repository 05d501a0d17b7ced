#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace talvo::config {

// Numbered language texts (LanguageTable::lookupText) for the default names.
using TextLookup = std::function<QString(int number)>;

// Language texts the default descriptions start with.
enum DefaultNameText : int {
    kZoneNameText = 10400,       // "<text> <i+1>"
    kModuleNameText = 10451,     // "<text> <i+1>"
    kExpansionNameText = 10474,  // "<text><i+1>", no blank
    kStationNameText = 10475,
    kLcdNameText = 10477,
    kSynopticNameText = 10478,
};

// What a reset takes from outside the model.
struct ResetSources {
    TextLookup text;
    QString firstFreeCustomerCode;  // NextFreeCustomerCode of the customer database
    QDateTime now;
};

// SerialCli 0, strings empty, no note, model '3' (Talvo - 4), firmware "1.3",
// the given code and date.
void ResetCustomer(Tag_Cliente& cliente, const QString& firstFreeCustomerCode,
                   const QDateTime& now);

// Zeroes the image, resets the header, then writes the defaults of zones,
// outputs, panel block, event slots, modules, expansions, power stations, LCD
// keypads and synoptic panels in this order. Defaults that follow the
// firmware read the just reset header, so `Scaco` is always 114 and all 1000
// event slots are empty.
void ResetImage(Tag_GlobalBuffer& image, Tag_Cliente& cliente, const ResetSources& sources);

// The default of one zone; `Scaco` follows `relFirmware`.
[[nodiscard]] Tag_Zona DefaultZone(int index, const TextLookup& text, const QString& relFirmware);

}  // namespace talvo::config
