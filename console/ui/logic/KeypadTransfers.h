#pragma once

#include "common/config/ConfigRecords.h"
#include "common/platform/Dialogs.h"
#include "common/transfer/sections/TransferSections.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace talvo::console {

// The keypad to read the zone names from (0-3), or none.
using KeypadChooser = std::function<std::optional<int>(const config::Tag_GlobalBuffer&)>;

// The first fitted keypad, which the choice dialog preselects.
[[nodiscard]] std::optional<int> FirstFittedKeypad(const config::Tag_Lcds& keypads);

// After the zones were read from an 8/24-zone panel: the zone names from
// the keypad the installer chooses (none chosen: nothing more is read).
[[nodiscard]] transfer::PanelStep ReadKeypadNamesStep(KeypadChooser choose);
// After the zones were sent to an 8/24-zone panel: the zone names to every
// fitted keypad when `confirm` says yes.
[[nodiscard]] transfer::PanelStep SendKeypadNamesStep(std::function<bool()> confirm);
// The zone names of one keypad, on their own.
[[nodiscard]] transfer::PanelStep ReadKeypadStep(int keypad);

// Keypad language files: a language folder under the console's language
// folder holds `<name>.lcd5`. The names of the folders holding a file
// `<name>*.lcd5`, in capitals, in folder order.
[[nodiscard]] QStringList KeypadLanguages(const QString& languageFolder);
[[nodiscard]] QString KeypadLanguageFile(const QString& languageFolder, const QString& language);
// Sends the language's file to every fitted keypad; a file gone since it
// was listed is reported with `missingText` and ends the operation.
[[nodiscard]] transfer::PanelStep SendKeypadLanguageStep(QString fileName, Dialogs& dialogs,
                                                         QString missingText);

}  // namespace talvo::console
