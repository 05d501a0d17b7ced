#pragma once

#include <QString>

namespace talvo::i18n {

// How the number and the text of one language-file line are told apart.
enum class LanguageFileFormat {
    // "NUMBER=TEXT": the key before the first '=' (the console's files).
    NumberEquals,
    // Characters 1..5 the number (right-aligned with blanks or zero-padded),
    // character 6 a separator that is ignored, the text from character 7
    // (the monitor's files).
    FixedColumns,
};

// Each program has its own kind of language file in the same language
// folders: the extension tells them apart, the format how to read them.
struct LanguageFileKind {
    QString extension;  // with its dot
    LanguageFileFormat format;
};

[[nodiscard]] inline LanguageFileKind ConsoleLanguageFile() {
    return {QStringLiteral(".ln5"), LanguageFileFormat::NumberEquals};
}
[[nodiscard]] inline LanguageFileKind MonitorLanguageFile() {
    return {QStringLiteral(".ln6"), LanguageFileFormat::FixedColumns};
}

}  // namespace talvo::i18n
