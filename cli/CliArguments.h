#pragma once

#include "common/config/ConfigRecords.h"
#include "common/transfer/sections/TransferSections.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace talvo::cli {

enum class CliCommand {
    Read,
    Send,
    Log,
    KeypadNamesRead,
    KeypadNamesSend,
    KeypadLanguageSend,
    ZoneLevels,
    Ports,
    Print,
    Diff,
    Monitor,
};

// One run of talvo-cli as its command line asks for it.
struct CliRequest {
    CliCommand command = CliCommand::Read;
    QString device;
    QString outFile;
    QString inFile;
    QString keypadFile;  // --file of keypad-language send
    QString pdfFile;     // --pdf of print
    QString language = QStringLiteral("English");
    std::optional<std::uint8_t> panelType;                        // --model as TipoCentrale
    std::optional<QString> firmware;                              // --firmware
    transfer::SectionSet sections = transfer::SectionSet::all();  // --sections, in any order
    bool yes = false;                                             // answers the model question
    bool json = false;                                            // ports --json
    bool changedOnly = false;       // send --changed-only: the sections that differ from the panel
    int keypad = 0;                 // 0-3
    int zone = 0;                   // 0-23
    std::optional<QString> folder;  // monitor --folder
    std::optional<int> forSeconds;  // monitor --for
    int archiveEverySeconds = 30;   // monitor --archive-every
};

// Language text numbers of the command-line messages.
enum CliText : int {
    kUsageText = 13600,
    kUnknownCommandText = 13601,
    kUnknownOptionText = 13602,
    kMissingOptionText = 13603,
    kInvalidValueText = 13604,
    kMissingValueText = 13605,
    kUnknownSectionText = 13606,
    kReadFileText = 13607,
    kWriteFileText = 13608,
    kTransferDoneText = 13609,
    kNotWrittenText = 13610,
    kQuestionAnsweredYesText = 13611,
    kQuestionAnsweredNoText = 13612,
    kFurtherValueText = 13613,
    kKeypadFileText = 13614,
    kOperationFailedText = 13615,
    kWrittenText = 13616,
    kMonitorFolderText = 13617,
    kMonitorRunningText = 13618,
    kMonitorLockText = 13619,
    kMonitorLanguageText = 13620,
    kMonitorSaveText = 13621,
};

// What is wrong with a command line: a text number and the part at fault.
struct CliUsageError {
    int text = kUsageText;
    QString detail;
};

// Reads the arguments after the program name. `--name value` and
// `--name=value` are both taken; every option may appear once.
[[nodiscard]] std::variant<CliRequest, CliUsageError> ParseCliArguments(const QStringList& args);

// "expansions", "modules", "stations", "remote", "zones", "outputs", "panel".
[[nodiscard]] std::optional<transfer::Section> SectionFromName(const QString& name);
[[nodiscard]] QString SectionName(transfer::Section section);

}  // namespace talvo::cli
