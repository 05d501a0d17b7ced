#pragma once

#include "dbtools/migrator/UpdaterFolders.h"
#include "dbtools/migrator/UpdaterSettings.h"
#include "dbtools/migrator/UpdaterTexts.h"

#include "common/helpers/ModelTable.h"
#include "common/helpers/Personalisation.h"
#include "common/platform/Clock.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::migrator {

class UpdaterView;

struct UpdaterEnvironment {
    QStringList arguments;    // command-line arguments after the program name
    QString currentFolder;    // where the settings and PERSONAL.INI are read
    QString resourcesFolder;  // installed resources: structure tables, language files
    Dialogs& dialogs;
    UpdaterView& view;
    // Dates the originals folder of an import; the system clock when null.
    const Clock* clock = nullptr;
    // The progress window of the structure update, beside the table label;
    // none: the label alone.
    ProgressSink* progress = nullptr;
    // Called after each imported table with the count so far (a test stops
    // or kills the run there).
    std::function<void(int tablesDone)> afterImportedTable = nullptr;
};

struct UpdateReport {
    bool structureCurrent = false;  // the structure update went through
    bool defaultsWritten = false;
    bool dataFixesApplied = false;
    QStringList markers;    // markers asked for at the end
    bool imported = false;  // Paradox tables were moved aside and imported
};

// The command-line option that imports the earlier programs' Paradox tables
// without asking.
inline const QString kImportParadoxOption = QStringLiteral("--import-paradox");

// The updater's whole flow, without its window: the window calls
// databaseIsCurrent() when created, prepare() when shown and run() from
// its timer.
class Updater {
public:
    explicit Updater(UpdaterEnvironment environment);

    [[nodiscard]] const UpdaterFolders& folders() const { return folders_; }
    [[nodiscard]] const UpdaterSettings& settings() const { return settings_; }

    // False, after saying so, when the folder to update does not exist.
    bool checkFolder();
    // altflag.540 in the data folder, no Paradox tables to import and no
    // import left unfinished by an earlier run: nothing to do, no window.
    [[nodiscard]] bool databaseIsCurrent() const;
    // --import-paradox was given.
    [[nodiscard]] bool importRequested() const { return importRequested_; }
    // Says that the data folder holds no Paradox tables.
    void reportNothingToImport();
    // The lines of the last import report (empty when nothing was imported).
    [[nodiscard]] const QStringList& importReport() const { return importReport_; }
    // Level, language packages, texts, personalisation and the question
    // asked when the QUESSA folder exists. False: the user chose to stop.
    bool prepare();
    // Structure, defaults, data fixes, clean-up and markers.
    UpdateReport run();
    // Something went wrong since the updater was made (shown to the user
    // when it happened): the program ends with a non-zero status.
    [[nodiscard]] bool failed() const { return failed_; }
    // The texts of the language file (loaded by prepare()).
    [[nodiscard]] const UpdaterTexts& texts() const { return texts_; }

private:
    [[nodiscard]] bool slotOneIsVuraz() const;
    bool updateStructure();
    void writeDefaults(bool freshDatabase, UpdateReport& report);
    void applyDataFixes(UpdateReport& report);
    void removeOldProgramGroups();
    // Records the import as pending, then moves the Paradox tables aside (or
    // what an unfinished import left in the data folder into its originals
    // folder); false (after saying so) when they stay.
    bool moveOriginalsAside();
    bool failMove(const QString& what);
    void importOriginals(bool structureCurrent, UpdateReport& report);

    UpdaterEnvironment env_;
    UpdaterSettings settings_;
    UpdaterFolders folders_;
    UpdaterTexts texts_;
    ModelNameTable modelNames_{};
    Personalisation personalisation_;
    int tableCreateLevel_ = 0;
    bool failed_ = false;
    SystemClock systemClock_;
    bool importRequested_ = false;
    bool importChosen_ = false;
    bool resuming_ = false;  // an earlier run's import is taken up again
    QString originalsFolder_;
    QStringList originalTables_;
    QStringList importReport_;
};

}  // namespace talvo::migrator
