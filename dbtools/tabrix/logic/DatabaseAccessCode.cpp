#include "dbtools/tabrix/logic/DatabaseAccessCode.h"

#include "common/db/AccessCode.h"
#include "common/db/DatabaseError.h"
#include "common/db/DefaultRows.h"
#include "common/db/Table.h"

#include "common/helpers/TextHelpers.h"

namespace talvo::tabrix {
namespace {

const QString kPanelType = QStringLiteral("PanelType");
const QString kStored = QStringLiteral("Togointo");
const QString kSeed = QStringLiteral("SerialCli");
const QString kUnmatchable = QStringLiteral("00000000");

QString Decoded(const db::Record& row) {
    return TrimSpaces(db::DecodeAccessCode(row.toString(kStored), row.toInt(kSeed))).toUpper();
}

}  // namespace

QString ReadDatabaseAccessCode(const QString& folder) {
    try {
        db::Table comune = db::Table::open(folder, QStringLiteral("COMUNE.DB"));
        if (const std::optional<db::Record> current =
                comune.seek(kPanelType, db::kAccessCodePanelType))
            return TrimSpaces(current->toString(kStored)).isEmpty() ? kUnmatchable
                                                                    : Decoded(*current);
        QString code;
        db::Transaction write(comune);
        if (const std::optional<db::Record> older = comune.seek(kPanelType, 1)) {
            code = Decoded(*older);
            const QString plain = code.isEmpty() ? QString::number(db::kNoPasswordCode) : code;
            comune.execute(QString::fromLatin1(db::kAccessCodeInsert),
                           {db::kAccessCodePanelType, db::EncodeAccessCode(plain),
                            static_cast<int>(plain.left(8).size())});
        } else if (comune.count() > 0) {
            code = kUnmatchable;
        }
        comune.removeWhere(kPanelType, 1);
        comune.removeWhere(kPanelType, 0);
        write.commit();
        return code;
    } catch (const db::DatabaseError&) {
        return {};
    }
}

bool AccessCodeMatches(const QString& typed, const QString& code) {
    return typed.toUpper() == code;
}

}  // namespace talvo::tabrix
