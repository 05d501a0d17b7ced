#include "common/db/TableProgress.h"

#include "common/db/DatabaseError.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/ProgressSink.h"

#include <QStringList>

namespace talvo::db {

TableProgress::TableProgress(StatusLabel* label, ProgressSink* sink, bool showPath, int rows,
                             const QString& caption)
    : label_(label), sink_(label == nullptr ? sink : nullptr), showPath_(showPath) {
    if (sink_ == nullptr) return;
    sink_->setSectionTitle(caption);
    sink_->post(ProgressAction::ShowCaption);
    sink_->setSectionTitle(QString());
    sink_->post(ProgressAction::ShowLabel);
    sink_->post(ProgressAction::SetMaximum, rows);
}

TableProgress::~TableProgress() {
    if (sink_ != nullptr) sink_->post(ProgressAction::Hide);
}

void TableProgress::table(const QString& path, const QString& name) {
    if (label_ != nullptr) {
        label_->setText(showPath_ ? path + QLatin1Char(' ') + name : name);
        label_->processEvents();
    } else if (sink_ != nullptr) {
        sink_->setSectionTitle(name);
        sink_->post(ProgressAction::ShowLabel);
        sink_->post(ProgressAction::Advance, 1);
        sink_->processEvents();
    }
}

QString DescribedTableFolder(const QString& target, const QString& path) {
    if (path.isEmpty()) return target;
    const QStringList parts = QString(path)
                                  .replace(QLatin1Char('/'), QLatin1Char('\\'))
                                  .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (!IsPlainName(part))
            throw DatabaseError(QStringLiteral("Invalid table folder \"%1\"").arg(path));
    return target + QLatin1Char('\\') + path;
}

}  // namespace talvo::db
