#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace talvo::db {

// One row as ordered field name → value pairs. Lookups ignore letter case,
// as field names do in local SQL and SQLite.
class Record {
public:
    Record() = default;
    Record(std::initializer_list<std::pair<QString, QVariant>> fields) : fields_(fields) {}

    void set(const QString& name, const QVariant& value) {
        for (auto& field : fields_)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
                field.second = value;
                return;
            }
        fields_.emplace_back(name, value);
    }
    [[nodiscard]] QVariant value(const QString& name) const {
        for (const auto& field : fields_)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0) return field.second;
        return {};
    }
    [[nodiscard]] bool contains(const QString& name) const {
        for (const auto& field : fields_)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    [[nodiscard]] const std::vector<std::pair<QString, QVariant>>& fields() const {
        return fields_;
    }
    [[nodiscard]] bool empty() const { return fields_.empty(); }

    // Convenience readers with the store's null rules: null reads as 0 / "".
    [[nodiscard]] int toInt(const QString& name) const { return value(name).toInt(); }
    [[nodiscard]] qint64 toLongLong(const QString& name) const { return value(name).toLongLong(); }
    [[nodiscard]] QString toString(const QString& name) const { return value(name).toString(); }
    [[nodiscard]] bool toBool(const QString& name) const { return value(name).toInt() != 0; }

private:
    std::vector<std::pair<QString, QVariant>> fields_;
};

}  // namespace talvo::db
