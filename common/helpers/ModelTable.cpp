#include "common/helpers/ModelTable.h"

namespace talvo {
namespace {

// clang-format off
constexpr ModelSlot kSlots[] = {
    { 0, "8ZONEPLASTICA",  "Fendracom",             nullptr,        true,  true,  true,  "FENDRA"},
    { 1, "80ZONE",         "Quessa",                nullptr,        true,  true,  true,  "QUESSA"},
    { 2, "40ZONE",         "Ostrev40-Quessa840",    nullptr,        true,  true,  true,  "QUESSA"},
    { 3, "300ZONE",        "ZANDOR 300",            nullptr,        false, true,  true,  "ZANDOR300"},
    { 4, "300ZONEVDS",     "ZANDOR 300 VDS",        nullptr,        false, true,  true,  "ZANDOR300"},
    { 5, "100ZONE",        "ZANDOR 100",            nullptr,        false, true,  true,  "ZANDOR300"},
    { 6, "320ZONE",        "ZANDOR 320",            nullptr,        false, false, true,  ""},
    { 7, "120ZONE",        "ZANDOR 120",            nullptr,        false, false, true,  ""},
    { 9, "VANTOR3",        "Vantor3",               nullptr,        true,  true,  true,  "VANTOR"},
    {10, "8ZONEPLASTICA2", "Ostrev8L-Quessa8L-FC2", nullptr,        true,  true,  true,  "FENDRA2"},
    {11, "8ZONEMETALLO",   "Quessa8-Ostrev8",       nullptr,        true,  true,  true,  "FENDRA2"},
    {12, "4ZONEMETALLO",   "Quessa4-Ostrev4",       nullptr,        true,  true,  true,  "FENDRA2"},
    {20, "TAMSEL",         "TAMSEL",                nullptr,        true,  true,  true,  "TAMSEL"},
    {21, "LUMET",          "LUMET-A",               nullptr,        false, true,  true,  "LUMET"},
    {22, "LUMET",          "LUMET-I",               nullptr,        false, false, true,  ""},
    {23, "4ZONE",          "ZANDOR4",               nullptr,        false, true,  true,  "WENDLE"},
    {24, "8ZONE",          "ZANDOR8",               nullptr,        false, true,  true,  "WENDLE"},
    {25, "8ZONEL",         "ZANDOR8G",              nullptr,        false, true,  true,  "WENDLE"},
    {26, "32ZONE",         "ZANDOR32",              nullptr,        false, true,  true,  "WENDLE"},
    {27, "32ZONEL",        "ZANDOR32G",             nullptr,        false, true,  true,  "WENDLE"},
    {28, "8ZONEW",         "ZANDOR8 W",             nullptr,        false, true,  true,  "WENDLE"},
    {29, "8ZONELW",        "ZANDOR8G W",            "ZANDOR8G",     false, true,  true,  "WENDLE"},
    {30, "16ZONE",         "ZANDOR16D",             nullptr,        false, false, true,  ""},
    {50, "TALVO2",         "Talvo - 2",             nullptr,        true,  false, false, "TALVO"},
    {51, "TALVO4",         "Talvo - 4",             nullptr,        true,  false, false, "TALVO"},
    {52, "TALVO8",         "Talvo - 8",             "Talvo - 8/24", true,  false, false, "TALVO"},
};
// clang-format on

const ModelSlot* FindSlot(int code) {
    for (const ModelSlot& slot : kSlots)
        if (slot.slot == code) return &slot;
    return nullptr;
}

}  // namespace

std::span<const ModelSlot> ModelSlots() { return kSlots; }

bool ReadsKey(HelperBuild build, const ModelSlot& slot) {
    switch (build) {
        case HelperBuild::Console:
            return slot.readByConsole;
        case HelperBuild::Manager:
            return slot.readByManager;
        case HelperBuild::Updater:
            return slot.readByUpdater;
    }
    return false;
}

bool HasDefault(HelperBuild build, const ModelSlot& slot) {
    if (build == HelperBuild::Updater) return true;
    return slot.readByConsole || slot.readByManager;
}

QString DefaultName(HelperBuild build, const ModelSlot& slot) {
    if (!HasDefault(build, slot)) return {};
    if (build == HelperBuild::Console && slot.consoleDefault != nullptr)
        return QString::fromLatin1(slot.consoleDefault);
    return QString::fromLatin1(slot.defaultName);
}

ModelNameTable DefaultModelNames(HelperBuild build) {
    ModelNameTable names;
    for (const ModelSlot& slot : kSlots)
        names[static_cast<std::size_t>(slot.slot)] = DefaultName(build, slot);
    return names;
}

QString ModelName(const ModelNameTable& names, int code) {
    if (code < 0 || code >= kModelSlotCount) return {};
    return names[static_cast<std::size_t>(code)];
}

QString ProductFolderOfModel(int code) {
    const ModelSlot* slot = FindSlot(code);
    return slot ? QString::fromLatin1(slot->productFolder) : QString();
}

}  // namespace talvo
