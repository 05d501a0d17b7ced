#include "common/helpers/Personalisation.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

namespace talvo {
namespace {

const QString kSection = QString::fromLatin1(kPersonalisationSection);
constexpr int kChecksummedSlots = 13;  // slots 0..12

void Crc8(std::uint8_t& crc, const QByteArray& bytes) {
    for (const char c : bytes) {
        crc = static_cast<std::uint8_t>(crc ^ static_cast<std::uint8_t>(c));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) != 0 ? static_cast<std::uint8_t>((crc << 1) ^ 0x07)
                                    : static_cast<std::uint8_t>(crc << 1);
    }
}

void AddField(std::uint8_t& crc, const QString& field) {
    Crc8(crc, EncodeWindows1252(field));
    Crc8(crc, QByteArray(1, '\0'));
}

void ApplyDefaults(HelperBuild build, ModelNameTable& names, Personalisation& record) {
    names = DefaultModelNames(build);
    record.Logo.clear();
    record.Modem = QString::fromLatin1(kDefaultModem);
    record.Firm = QString::fromLatin1(kDefaultFirm);
}

// The values as `build` reads them, before the validity check. Slots whose
// key this build does not read keep their default names.
void ReadValues(HelperBuild build, const IniFile& ini, ModelNameTable& names,
                Personalisation& record) {
    const auto read = [&](const char* key, const QString& fallback = {}) {
        return ini.readString(kSection, QString::fromLatin1(key), fallback);
    };
    record.Logo = read("Logo");
    record.LogoSoft = read("LogoSoft");
    record.AddressWeb = read("AddressWeb");
    record.Modem = read("Modem", QString::fromLatin1(kDefaultModem));
    record.Firm = read("Firm", QString::fromLatin1(kDefaultFirm));
    if (build == HelperBuild::Updater)
        record.Miradsw = read("Miradsw", QString::fromLatin1(kDefaultMiradsw));

    names = DefaultModelNames(build);
    for (const ModelSlot& slot : ModelSlots())
        if (ReadsKey(build, slot)) names[static_cast<std::size_t>(slot.slot)] = read(slot.key);
}

}  // namespace

std::uint8_t PersonalisationChecksum(HelperBuild build, const ModelNameTable& read,
                                     const Personalisation& record) {
    std::uint8_t crc = 0;
    for (int slot = 0; slot < kChecksummedSlots; ++slot) {
        bool counted = false;
        for (const ModelSlot& known : ModelSlots())
            if (known.slot == slot && ReadsKey(build, known)) counted = true;
        AddField(crc, counted ? read[static_cast<std::size_t>(slot)] : QString());
    }
    AddField(crc, record.Logo);
    AddField(crc, record.Firm);
    AddField(crc, record.Modem);
    return crc;
}

bool ReadPersonalisation(HelperBuild build, const IniFile& ini, ModelNameTable& names,
                         Personalisation& record) {
    ReadValues(build, ini, names, record);
    const int password = ini.readInteger(kSection, QStringLiteral("Password"), -1);
    record.valid = password == PersonalisationChecksum(build, names, record);
    if (!record.valid) ApplyDefaults(build, names, record);
    return record.valid;
}

bool ReadPersonalisation(HelperBuild build, const QString& folder, ModelNameTable& names,
                         Personalisation& record) {
    const QString path = NativePath(JoinPath(folder, QString::fromLatin1(kPersonalisationFile)));
    if (!FileExists(path)) {
        record = Personalisation{};
        ApplyDefaults(build, names, record);
        return false;
    }
    return ReadPersonalisation(build, IniFile(path), names, record);
}

bool WritePersonalisation(HelperBuild build, const ModelNameTable& names,
                          const Personalisation& record, const QString& filePath, QString* error) {
    IniFile ini(NativePath(filePath));
    ini.eraseSection(kSection);
    ini.writeString(kSection, QStringLiteral("Logo"), record.Logo);
    ini.writeString(kSection, QStringLiteral("LogoSoft"), record.LogoSoft);
    ini.writeString(kSection, QStringLiteral("AddressWeb"), record.AddressWeb);
    ini.writeString(kSection, QStringLiteral("Modem"), record.Modem);
    ini.writeString(kSection, QStringLiteral("Firm"), record.Firm);
    if (build == HelperBuild::Updater)
        ini.writeString(kSection, QStringLiteral("Miradsw"), record.Miradsw);
    for (const ModelSlot& slot : ModelSlots())
        if (ReadsKey(build, slot))
            ini.writeString(kSection, QString::fromLatin1(slot.key),
                            names[static_cast<std::size_t>(slot.slot)]);

    // The checksum is taken over what a reader will get back from this file
    // (values trimmed, a repeated key read once), not over the raw strings.
    ModelNameTable readBack;
    Personalisation recordBack;
    ReadValues(build, ini, readBack, recordBack);
    ini.writeInteger(kSection, QStringLiteral("Password"),
                     PersonalisationChecksum(build, readBack, recordBack));
    return ini.save(error);
}

ModelNameTable ConsoleModelNames(const QString& folder, const ModelNameTable& own) {
    ModelNameTable console;
    Personalisation record;
    ReadPersonalisation(HelperBuild::Console, folder, console, record);
    ModelNameTable names = own;
    for (const ModelSlot& slot : ModelSlots())
        if (ReadsKey(HelperBuild::Console, slot))
            names[static_cast<std::size_t>(slot.slot)] =
                console[static_cast<std::size_t>(slot.slot)];
    return names;
}

}  // namespace talvo
