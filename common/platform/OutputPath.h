#pragma once

#include <QString>

#include <optional>

namespace talvo {

// What a program may put in place of an existing path it was told to write.
enum class Replaceable {
    // A regular file, also through a symbolic link to one: the file's
    // content is replaced, never the link or a device node.
    RegularFile,
    // A symbolic link to a terminal device or to nothing any more, as the
    // programs make for a pseudo-terminal: the link itself is replaced.
    TerminalLink,
};

// Nothing when `path` does not exist or holds what `kind` allows; otherwise
// a sentence naming the path and what is there, for the caller to refuse.
[[nodiscard]] std::optional<QString> RefusalToReplace(const QString& path, Replaceable kind);

}  // namespace talvo
