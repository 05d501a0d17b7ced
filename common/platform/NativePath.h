#pragma once

#include <QString>

namespace talvo {

// Every file access goes through NativePath. It accepts the programs'
// backslash-separated paths (".\DATA\Clienti.DB") as well as native ones,
// turns separators into '/', and resolves each component that exists
// without regard to case ("DATA" finds "Data"). Components that do not exist
// keep the case the caller gave, so new files are created as named.
// A drive prefix such as "C:" is kept as a plain component.
[[nodiscard]] QString NativePath(const QString& path);

// The native path of `name` inside `folder`, resolved the same way.
[[nodiscard]] QString NativePath(const QString& folder, const QString& name);

[[nodiscard]] bool PathExists(const QString& path);
[[nodiscard]] bool FileExists(const QString& path);
[[nodiscard]] bool FolderExists(const QString& path);

// A path as the user reads it: the programs' '\' and '/' both shown as the
// system's separator ("/data/demo\Data\" reads "/data/demo/Data/" here).
[[nodiscard]] QString ShownPath(const QString& path);

// The current directory in the programs' own notation (native separators;
// the helpers join with '\', which NativePath turns back).
[[nodiscard]] QString CurrentFolder();

}  // namespace talvo
