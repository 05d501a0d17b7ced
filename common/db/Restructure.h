#pragma once

#include <QString>
#include <QStringList>

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::db {

// The label a caller passes to show the table in work.
class StatusLabel {
public:
    virtual ~StatusLabel() = default;
    virtual void setText(const QString& text) = 0;
    // Lets the window repaint between tables.
    virtual void processEvents() {}
};

struct RestructureServices {
    Dialogs& dialogs;
    // The progress window used when no status label is given.
    ProgressSink* progress = nullptr;
    // The updater keeps each CREATE TABLE statement in SqlUpdateDb.txt.
    bool logCreateStatements = false;
};

struct RestructureResult {
    bool completed = true;  // false when a failure ended the table loop
    QString failure;
    QStringList createdTables;   // file paths
    QStringList extendedTables;  // file paths
};

// Brings `targetFolder` up to the description in `structureFolder`: creates
// every missing table with its key and indexes, and (unless `createOnly`)
// adds the described fields an existing table lacks, one transaction per
// table. Nothing is ever dropped or converted. A failure is shown as a
// warning and ends the loop; tables done so far stay done. The marker
// AltFlag.501 and the statement log go into the target folder.
RestructureResult RestructureDatabase(const QString& structureFolder, const QString& targetFolder,
                                      bool createOnly, StatusLabel* statusControl, bool setLevel5,
                                      const RestructureServices& services, bool showPath = true);

// True when the table (name without extension) in `folder` has the field.
// Throws DatabaseError when the table cannot be opened.
[[nodiscard]] bool FieldExists(const QString& folder, const QString& table, const QString& field);

}  // namespace talvo::db
