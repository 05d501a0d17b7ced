#pragma once

#include "common/i18n/LineTexts.h"

#include <QString>

namespace talvo::migrator {

// Numbers of the texts the updater takes from its line-numbered language
// file <language>.500 (text n is line n, counted from 0).
enum class UpdaterText : int {
    Caption = 1,
    PleaseWait = 2,
    FileInWork = 3,
    Ok = 9,
    Cancel = 10,
    ProductFolderQuestion = 22,
    ProgramGroupsUnavailable = 23,
    StructureNotCurrent = 24,
    FolderMissing = 25,
    // The import of the earlier programs' Paradox tables.
    ImportQuestion = 26,
    ImportReportTitle = 27,
    ImportTableCounts = 28,
    ImportFieldsDropped = 29,
    ImportFieldsDefaulted = 30,
    ImportUnreadable = 31,
    ImportEncrypted = 32,
    ImportWriteFailed = 33,
    ImportTargetNotEmpty = 34,
    ImportCountMismatch = 35,
    ImportHeaderCountDiffers = 36,
    ImportUnknownTable = 37,
    ImportComplete = 38,
    ImportIncomplete = 39,
    ImportMoveFailed = 40,
    ImportReportNotWritten = 41,
    ImportNothingToImport = 42,
};

class UpdaterTexts {
public:
    // Loads <base>\LANGUAGE\<language>\<language>.500, else the copy in the
    // installed resources. False (nothing loaded) when neither can be read.
    bool load(const QString& baseFolder, const QString& resourcesFolder, const QString& language);
    [[nodiscard]] bool loaded() const { return lines_.loaded(); }
    // The text, or `fallback` when the file was not loaded or is too short.
    [[nodiscard]] QString text(UpdaterText number, const QString& fallback = {}) const;

private:
    i18n::LineTexts lines_;
};

}  // namespace talvo::migrator
