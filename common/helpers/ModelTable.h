#pragma once

#include <QString>

#include <array>
#include <span>

namespace talvo {

// Each program carries its own build of the helpers; which personalisation
// keys it reads and which default names it knows differ per build.
enum class HelperBuild { Console, Manager, Updater };

inline constexpr int kModelSlotCount = 53;
// Display names of the panel models, indexed by the model code 0..52.
using ModelNameTable = std::array<QString, kModelSlotCount>;

struct ModelSlot {
    int slot;
    const char* key;             // key in PERSONAL.INI, section Personal
    const char* defaultName;     // manager and updater default
    const char* consoleDefault;  // the console's own default where it differs
    bool readByConsole;
    bool readByManager;
    bool readByUpdater;
    const char* productFolder;  // folder of the product line's tables, or ""
};

// Every slot that any build knows, in slot order.
[[nodiscard]] std::span<const ModelSlot> ModelSlots();

[[nodiscard]] bool ReadsKey(HelperBuild build, const ModelSlot& slot);
// The console and the manager leave the updater-only slots 6, 7, 22, 30 empty.
[[nodiscard]] bool HasDefault(HelperBuild build, const ModelSlot& slot);
[[nodiscard]] QString DefaultName(HelperBuild build, const ModelSlot& slot);
[[nodiscard]] ModelNameTable DefaultModelNames(HelperBuild build);

// The name in `names` for `code`; codes outside 0..52 give an empty string.
[[nodiscard]] QString ModelName(const ModelNameTable& names, int code);

// Folder of the product line whose tables hold customers of model `code`;
// empty for codes without a product line.
[[nodiscard]] QString ProductFolderOfModel(int code);

}  // namespace talvo
