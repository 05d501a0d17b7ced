#pragma once

#include <QString>

namespace talvo::db {

// The engine's own small settings file, Engine.ini in the per-user settings
// folder. Sections are configuration paths ("\DRIVERS\PARADOX\TABLE CREATE\"),
// keys are parameter names. Without the file the engine's defaults apply.
[[nodiscard]] QString EngineSettingsPath();

// Reads one parameter: `pathAndName` is "<path>;<name>", e.g.
// "\DRIVERS\PARADOX\TABLE CREATE\;LEVEL". The name is compared exactly; the
// last matching entry wins; `counter` receives the number of entries scanned.
// Throws DatabaseError when the argument holds no ';'.
[[nodiscard]] QString GetBdeConfigParameter(const QString& pathAndName, int* counter = nullptr);

// The table-create level as callers use it: an integer, 0 for anything else.
[[nodiscard]] int TableCreateLevel();

// Default credentials written into a new database. They are settings
// (section "Defaults" of the engine settings) whose defaults are the values
// the tools have always shipped with.
[[nodiscard]] QString DefaultMasterPassword();
[[nodiscard]] QString DefaultAccessCode();

}  // namespace talvo::db
