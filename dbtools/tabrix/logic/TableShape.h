#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace talvo::tabrix {

// The fields of a table as a copy needs them: their names and the
// autoincrement field (the row id) that an insert must leave to the table.
struct TableShape {
    QString schema;  // "main" or the alias of an attached file
    QString name;    // the table's name inside its file
    QStringList fields;
    QString autoIncrement;  // empty when the table has none

    [[nodiscard]] bool has(const QString& field) const {
        return fields.contains(field, Qt::CaseInsensitive);
    }
    [[nodiscard]] QString field(const QString& field) const;  // its own spelling
    [[nodiscard]] QString qualifiedName() const;
};

// Reads the shape of the table named like `fileName` in `schema` of the
// connection. Throws DatabaseError when there is no such table.
[[nodiscard]] TableShape ReadTableShape(const QSqlDatabase& connection, const QString& schema,
                                        const QString& fileName);

}  // namespace talvo::tabrix
