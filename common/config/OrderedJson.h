#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::config {

// A JSON value written with its object members in the order they were
// inserted, so that files list fields in the order of their records.
// QJsonObject would sort them by name.
class OrderedJson {
public:
    OrderedJson(QJsonValue scalar);  // NOLINT: scalars convert implicitly
    [[nodiscard]] static OrderedJson Object();
    [[nodiscard]] static OrderedJson Array();

    void insert(const QString& key, OrderedJson value);  // objects only
    void append(OrderedJson value);                      // arrays only

    // Indented text. Arrays of scalars, and objects of scalars inside an
    // array, go on one line, so table-like sections read one entry per line.
    [[nodiscard]] QByteArray toJson() const;

private:
    enum class Kind { Scalar, Object, Array };
    explicit OrderedJson(Kind kind);

    [[nodiscard]] bool holdsOnlyScalars() const;
    void write(QByteArray& out, int depth, bool oneLine) const;

    Kind kind_;
    QJsonValue scalar_;
    QStringList keys_;                 // objects: member names, in order
    std::vector<OrderedJson> values_;  // object members or array elements
};

}  // namespace talvo::config
