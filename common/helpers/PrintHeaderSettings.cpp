#include "common/helpers/PrintHeaderSettings.h"

#include "common/platform/IniFile.h"
#include "common/platform/LayeredSettings.h"

#include <cstdio>

namespace talvo {

namespace {

template <class Store>
int ReadSize(const Store& store, const QString& section, const QString& key, int fallback) {
    if (key.isEmpty()) return fallback;
    const int value = store.readInteger(section, key, fallback);
    if (value >= 0 && value <= kLargestHeaderPicture) return value;
    std::fprintf(stderr,
                 "talvo: setting [%s] %s=%d is out of range (%d to %d); the default %d is used\n",
                 qPrintable(section), qPrintable(key), value, 0, kLargestHeaderPicture, fallback);
    return fallback;
}

template <class Store>
Tag_ImpStampa Read(const Store& store, const PrintHeaderKeys& keys, const Tag_ImpStampa& defaults) {
    Tag_ImpStampa header = defaults;
    header.Name = store.readString(keys.section, keys.name, defaults.Name);
    header.Address = store.readString(keys.section, keys.address, defaults.Address);
    header.Tel = store.readString(keys.section, keys.tel, defaults.Tel);
    header.Mob = store.readString(keys.section, keys.mob, defaults.Mob);
    header.BitMap.Path = store.readString(keys.section, keys.picture, defaults.BitMap.Path);
    header.BitMap.H = ReadSize(store, keys.section, keys.height, defaults.BitMap.H);
    header.BitMap.W = ReadSize(store, keys.section, keys.width, defaults.BitMap.W);
    return header;
}

}  // namespace

PrintHeaderKeys UserPrintHeaderKeys() {
    return {QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Address"),
            QStringLiteral("Tel"),  QStringLiteral("Mob"),  QStringLiteral("Path"),
            QStringLiteral("H"),    QStringLiteral("W")};
}

Tag_ImpStampa ReadPrintHeader(const IniFile& store, const PrintHeaderKeys& keys,
                              const Tag_ImpStampa& defaults) {
    return Read(store, keys, defaults);
}

Tag_ImpStampa ReadPrintHeader(const LayeredSettings& store, const PrintHeaderKeys& keys,
                              const Tag_ImpStampa& defaults) {
    return Read(store, keys, defaults);
}

void WritePrintHeader(IniFile& store, const PrintHeaderKeys& keys, const Tag_ImpStampa& header) {
    store.writeString(keys.section, keys.name, header.Name);
    store.writeString(keys.section, keys.address, header.Address);
    store.writeString(keys.section, keys.tel, header.Tel);
    store.writeString(keys.section, keys.mob, header.Mob);
    store.writeString(keys.section, keys.picture, header.BitMap.Path);
    if (!keys.height.isEmpty()) store.writeInteger(keys.section, keys.height, header.BitMap.H);
    if (!keys.width.isEmpty()) store.writeInteger(keys.section, keys.width, header.BitMap.W);
}

Tag_ImpStampa ReadConsolePrintHeader() {
    return ReadPrintHeader(LayeredSettings(ConsoleSettingsKeys()), UserPrintHeaderKeys());
}

}  // namespace talvo
