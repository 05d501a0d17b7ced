#include "dbtools/migrator/Updater.h"

#include "dbtools/migrator/ImportReportText.h"
#include "dbtools/migrator/Markers.h"
#include "dbtools/migrator/ParadoxImport.h"
#include "dbtools/migrator/ParadoxOriginals.h"
#include "dbtools/migrator/UpdaterView.h"

#include "common/db/DatabaseError.h"
#include "common/db/DefaultRows.h"
#include "common/db/EngineSettings.h"
#include "common/db/Restructure.h"
#include "common/db/ShippedStructure.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/LanguagePackages.h"
#include "common/helpers/MessageBox.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgressSink.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>

namespace talvo::migrator {
namespace {

const QString kCurrentMarker = QStringLiteral("altflag.540");

// The table label doubles as the engine's status control.
class TableLabel final : public db::StatusLabel {
public:
    explicit TableLabel(UpdaterView& view) : view_(view) {}
    void setText(const QString& text) override { view_.setTableLabel(text); }
    void processEvents() override { view_.processEvents(); }

private:
    UpdaterView& view_;
};

// The table label and, when there is one, the progress window with one step
// per described table (shown on construction, hidden on destruction, also
// when a failure ends the update).
class TableLabelWithProgress final : public db::StatusLabel {
public:
    TableLabelWithProgress(UpdaterView& view, ProgressSink* progress, const QString& caption,
                           int tables)
        : label_(view), progress_(progress) {
        if (progress_ == nullptr) return;
        progress_->setSectionTitle(caption);
        progress_->post(ProgressAction::ShowCaption);
        progress_->post(ProgressAction::SetMaximum, tables);
    }
    ~TableLabelWithProgress() override {
        if (progress_ != nullptr) progress_->post(ProgressAction::Hide);
    }
    TableLabelWithProgress(const TableLabelWithProgress&) = delete;
    TableLabelWithProgress& operator=(const TableLabelWithProgress&) = delete;

    void setText(const QString& text) override {
        label_.setText(text);
        if (progress_ == nullptr) return;
        progress_->setSectionTitle(text);
        progress_->post(ProgressAction::ShowLabel);
        progress_->post(ProgressAction::Advance, 1);
    }
    void processEvents() override { label_.processEvents(); }

private:
    TableLabel label_;
    ProgressSink* progress_;
};

// One-time fix of a product folder's table; any failure is ignored, as the
// fix only matters for databases that have the table.
void ApplyFix(const QString& folder, const QString& table, const QString& field, int value,
              UpdaterView& view) {
    view.setTableLabel(table);
    view.processEvents();
    try {
        db::Table target = db::Table::open(folder, table);
        db::Transaction fix(target);
        target.execute(QStringLiteral("UPDATE %1 SET %2 = ?")
                           .arg(target.quotedName(), db::QuoteIdentifier(field)),
                       {value});
        fix.commit();
    } catch (const db::DatabaseError&) {
    }
}

// A database in use has rows in COMUNE.DB. One whose COMUNE.DB is missing,
// empty or left unusable is new, whatever markers an earlier run that
// failed or was killed may have left.
bool DatabaseInUse(const QString& dataFolder) {
    if (!db::TableExists(dataFolder, QStringLiteral("COMUNE.DB"))) return false;
    try {
        return db::Table::open(dataFolder, QStringLiteral("COMUNE.DB")).count() > 0;
    } catch (const db::DatabaseError&) {
        return false;
    }
}

QStringList WithoutOption(QStringList arguments, const QString& option) {
    arguments.removeAll(option);
    return arguments;
}

}  // namespace

Updater::Updater(UpdaterEnvironment environment)
    : env_(std::move(environment)),
      settings_(ReadUpdaterSettings(env_.currentFolder)),
      folders_(ResolveUpdaterFolders(WithoutOption(env_.arguments, kImportParadoxOption),
                                     env_.currentFolder)),
      importRequested_(env_.arguments.contains(kImportParadoxOption)) {}

bool Updater::checkFolder() {
    if (!folders_.missing) return true;
    failed_ = true;
    texts_.load(folders_.base, env_.resourcesFolder, settings_.language);
    ShowMessageBox(env_.dialogs,
                   texts_.text(UpdaterText::FolderMissing, QStringLiteral("%1")).arg(folders_.base),
                   MessageKind::Error);
    return false;
}

bool Updater::databaseIsCurrent() const {
    return Markers(folders_.data).has(kCurrentMarker) &&
           FindParadoxTables(folders_.data).isEmpty() && !ReadPendingImport(folders_.data);
}

void Updater::reportNothingToImport() {
    if (!texts_.loaded()) texts_.load(folders_.base, env_.resourcesFolder, settings_.language);
    ShowMessageBox(env_.dialogs, texts_.text(UpdaterText::ImportNothingToImport),
                   MessageKind::Information);
}

bool Updater::prepare() {
    tableCreateLevel_ = db::TableCreateLevel();
    if (LanguagePackagePending(folders_.base, settings_.language) &&
        !SplitLanguagePackages(env_.dialogs, folders_.base))
        failed_ = true;
    if (texts_.load(folders_.base, env_.resourcesFolder, settings_.language))
        env_.view.setTexts(texts_.text(UpdaterText::Caption), texts_.text(UpdaterText::PleaseWait),
                           texts_.text(UpdaterText::FileInWork), texts_.text(UpdaterText::Ok),
                           texts_.text(UpdaterText::Cancel));
    else
        env_.view.beep();
    env_.view.setDatabaseLabel(QString());
    ReadPersonalisation(HelperBuild::Updater, env_.currentFolder, modelNames_, personalisation_);

    if (FolderExists(folders_.product(QStringLiteral("QUESSA")))) {
        const DialogAnswer answer =
            ShowMessageBox(env_.dialogs, texts_.text(UpdaterText::ProductFolderQuestion),
                           MessageKind::Warning, MessageButtons::YesNo);
        if (answer == DialogAnswer::No) return false;
    }
    // Tables of the earlier programs are never opened as SQLite tables: they
    // are imported (asked, unless the command line chose it) or left alone.
    // An import an earlier run began is finished without asking again.
    if (ReadPendingImport(folders_.data)) {
        importChosen_ = true;
    } else if (FindParadoxTables(folders_.data).isEmpty()) {
        if (importRequested_) reportNothingToImport();
    } else if (!importRequested_ &&
               ShowMessageBox(env_.dialogs, texts_.text(UpdaterText::ImportQuestion),
                              MessageKind::Confirmation,
                              MessageButtons::YesNo) == DialogAnswer::No) {
        return false;
    } else {
        importChosen_ = true;
    }
    return true;
}

bool Updater::slotOneIsVuraz() const {
    return ModelName(modelNames_, 1).toUpper().contains(QStringLiteral("VURAZ"));
}

bool Updater::updateStructure() {
    try {
        db::InstallShippedStructure(folders_.data, env_.resourcesFolder);
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(env_.dialogs, error.text(), MessageKind::Warning);
        return false;
    }
    int tables = 0;
    try {
        tables = static_cast<int>(db::ReadStructureTableRows(folders_.data).size());
    } catch (const db::DatabaseError&) {
        // The engine reads the description again and reports the failure.
    }
    TableLabelWithProgress label(
        env_.view, env_.progress,
        texts_.text(UpdaterText::Caption, QStringLiteral("Update Database")), tables);
    const db::RestructureResult result = db::RestructureDatabase(
        folders_.data, folders_.data, false, &label, settings_.changeLevel && tableCreateLevel_ > 5,
        {env_.dialogs, nullptr, true}, !slotOneIsVuraz());
    return result.completed;
}

void Updater::writeDefaults(bool freshDatabase, UpdateReport& report) {
    if (!FolderExists(folders_.product(QStringLiteral("QUESSA")))) return;
    const db::DefaultRowsContext context{folders_.data, env_.dialogs};
    if (freshDatabase) db::CreateDefaultRows(QStringLiteral("COMUNE.DB"), QString(), context);
    db::CreateDefaultRows(QStringLiteral("AVTEL.DB"), QString(), context);
    report.defaultsWritten = true;
}

void Updater::applyDataFixes(UpdateReport& report) {
    const QString fendra2 = folders_.product(QStringLiteral("FENDRA2"));
    if (!FolderExists(fendra2)) return;
    const Markers markers(folders_.data);
    if (!markers.has(QStringLiteral("altflag.30")) && !markers.has(QStringLiteral("altflag.401")))
        ApplyFix(fendra2, QStringLiteral("N_COMUN.db"), QStringLiteral("OpzTel"), -1, env_.view);
    if (!markers.has(QStringLiteral("altflag.401")))
        ApplyFix(fendra2, QStringLiteral("QUESSA.db"), QStringLiteral("Opzioni3"), 255, env_.view);
    report.dataFixesApplied = true;
}

// The desktop has no program manager whose groups could be removed: say so
// in the table label and go on.
void Updater::removeOldProgramGroups() {
    env_.view.setTableLabel(texts_.text(UpdaterText::ProgramGroupsUnavailable));
    env_.view.processEvents();
}

bool Updater::failMove(const QString& what) {
    failed_ = true;
    ShowMessageBox(env_.dialogs, texts_.text(UpdaterText::ImportMoveFailed).arg(what),
                   MessageKind::Error);
    return false;
}

bool Updater::moveOriginalsAside() {
    const QString markerPath = NativePath(folders_.data, kImportPendingMarker);
    PendingImport pending;
    if (const std::optional<PendingImport> earlier = ReadPendingImport(folders_.data)) {
        if (earlier->folder.isEmpty() || !FolderExists(earlier->folder))
            return failMove(QDir::toNativeSeparators(markerPath));
        pending = *earlier;
        resuming_ = true;
    } else {
        const Clock& clock = env_.clock ? *env_.clock : systemClock_;
        pending.folder = FreeOriginalsFolder(folders_.data, clock.currentDateTime().date());
        pending.tables = FindParadoxTables(folders_.data);
    }
    // From here until every table arrived the database is not current, and
    // the marker says where the originals are before the first one moves.
    const QString currentMarker = NativePath(folders_.data, kCurrentMarker);
    QFile::remove(currentMarker);
    if (FileExists(currentMarker)) return failMove(QDir::toNativeSeparators(currentMarker));
    QString error;
    if (!WritePendingImport(folders_.data, pending, &error)) return failMove(error);

    const MovedOriginals moved = MoveParadoxTablesAside(folders_.data, pending.folder);
    if (!moved.error.isEmpty()) {
        // Every file back in place: nothing is pending.
        if (!resuming_ && FindParadoxTables(folders_.data) == pending.tables)
            ClearPendingImport(folders_.data);
        return failMove(moved.error);
    }
    bool added = false;
    for (const QString& table : moved.tables)
        if (!pending.tables.contains(table, Qt::CaseInsensitive)) {
            pending.tables.append(table);
            added = true;
        }
    if (added && !WritePendingImport(folders_.data, pending, &error)) return failMove(error);
    const QStringList stray = MoveStrayFamilyFiles(folders_.data, pending.folder, pending.tables);
    if (!stray.isEmpty()) return failMove(stray.join(QStringLiteral(", ")));
    originalsFolder_ = pending.folder;
    originalTables_ = pending.tables;
    return true;
}

void Updater::importOriginals(bool structureCurrent, UpdateReport& report) {
    ImportReport imported;
    imported.originalsFolder = originalsFolder_;
    if (structureCurrent) {
        try {
            TableLabel label(env_.view);
            imported = ImportParadoxTables(originalsFolder_, originalTables_, folders_.data,
                                           db::ReadStructureTables(folders_.data), &label,
                                           {resuming_, env_.afterImportedTable});
        } catch (const db::DatabaseError& error) {
            ShowMessageBox(env_.dialogs, error.text(), MessageKind::Error);
            imported.tables.push_back({});  // nothing imported: the report says incomplete
            imported.tables.back().problem = ImportProblem::WriteFailed;
            imported.tables.back().detail = error.text();
        }
    } else {
        imported.tables.push_back({});
        imported.tables.back().problem = ImportProblem::WriteFailed;
    }
    report.imported = imported.complete();
    if (!imported.complete()) failed_ = true;
    // Until here a kill or a failure leaves the import pending for the next run.
    if (report.imported && !ClearPendingImport(folders_.data)) {
        report.imported = false;
        failed_ = true;
    }
    importReport_ = ImportReportLines(imported, texts_);

    const QString reportFile = NativePath(folders_.data, QStringLiteral("import-report.txt"));
    if (!WriteTextLines(reportFile, importReport_)) {
        failed_ = true;
        ShowMessageBox(env_.dialogs,
                       texts_.text(UpdaterText::ImportReportNotWritten).arg(reportFile),
                       MessageKind::Error);
    }
    // On the command line the report goes to standard output instead.
    if (!importRequested_)
        ShowMessageBox(env_.dialogs, importReport_.join(QLatin1Char('\n')),
                       imported.complete() ? MessageKind::Information : MessageKind::Warning);
}

UpdateReport Updater::run() {
    UpdateReport report;
    env_.view.showPanel();
    env_.view.processEvents();
    const Markers markers(folders_.data);
    if (importChosen_ && !moveOriginalsAside()) return report;
    // Taken before the structure update, which creates COMUNE.DB.
    bool freshDatabase = !DatabaseInUse(folders_.data);
    const bool fixesChosen = markers.has(QStringLiteral("altflag.510"));

    report.structureCurrent = updateStructure();
    if (importChosen_) {
        importOriginals(report.structureCurrent, report);
        freshDatabase = !DatabaseInUse(folders_.data);
    }
    try {
        if (!fixesChosen)
            writeDefaults(freshDatabase, report);
        else
            applyDataFixes(report);
    } catch (const db::DatabaseError& error) {
        failed_ = true;
        ShowMessageBox(env_.dialogs, error.text(), MessageKind::Error);
        return report;
    }
    QFile::remove(NativePath(folders_.data, QStringLiteral("DATAFILE")));
    if (!markers.has(QStringLiteral("altflag.30"))) removeOldProgramGroups();

    report.markers = {QStringLiteral("dataflag"), QStringLiteral("tmpflag"),
                      QStringLiteral("altflag.402")};
    if (slotOneIsVuraz())
        report.markers += {QStringLiteral("altflag.401"), QStringLiteral("altflag.303"),
                           QStringLiteral("altflag.20"), QStringLiteral("altflag.30"),
                           QStringLiteral("altflag.512")};
    // A database whose structure update failed, or whose import did not
    // bring every row, is not current: without the marker the console keeps
    // refusing it and the next run tries again.
    const bool importPending = ReadPendingImport(folders_.data).has_value();
    if (report.structureCurrent && !importPending) {
        report.markers.append(kCurrentMarker);
    } else if (importPending) {
        failed_ = true;  // the import report said what is missing
    } else {
        failed_ = true;
        ShowMessageBox(env_.dialogs, texts_.text(UpdaterText::StructureNotCurrent),
                       MessageKind::Warning);
    }
    if (!markers.create(report.markers)) failed_ = true;
    return report;
}

}  // namespace talvo::migrator
