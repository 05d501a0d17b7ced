#include "common/config/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace talvo::config {

namespace {

// Qt escapes the scalar; the enclosing brackets of the one-element array are
// cut away.
QByteArray ScalarText(const QJsonValue& value) {
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

void Indent(QByteArray& out, int depth) { out.append(QByteArray(2 * depth, ' ')); }

}  // namespace

OrderedJson::OrderedJson(QJsonValue scalar) : kind_(Kind::Scalar), scalar_(std::move(scalar)) {}

OrderedJson::OrderedJson(Kind kind) : kind_(kind) {}

OrderedJson OrderedJson::Object() { return OrderedJson(Kind::Object); }

OrderedJson OrderedJson::Array() { return OrderedJson(Kind::Array); }

void OrderedJson::insert(const QString& key, OrderedJson value) {
    keys_.append(key);
    values_.push_back(std::move(value));
}

void OrderedJson::append(OrderedJson value) { values_.push_back(std::move(value)); }

QByteArray OrderedJson::toJson() const {
    QByteArray out;
    write(out, 0, false);
    out.append('\n');
    return out;
}

bool OrderedJson::holdsOnlyScalars() const {
    for (const OrderedJson& value : values_) {
        if (value.kind_ != Kind::Scalar) {
            return false;
        }
    }
    return true;
}

void OrderedJson::write(QByteArray& out, int depth, bool oneLine) const {
    if (kind_ == Kind::Scalar) {
        out.append(ScalarText(scalar_));
        return;
    }
    const bool isObject = kind_ == Kind::Object;
    out.append(isObject ? '{' : '[');
    if (values_.empty()) {
        out.append(isObject ? '}' : ']');
        return;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) {
            out.append(oneLine ? ", " : ",");
        }
        if (!oneLine) {
            out.append('\n');
            Indent(out, depth + 1);
        }
        if (isObject) {
            out.append(ScalarText(keys_.at(static_cast<qsizetype>(i))));
            out.append(": ");
        }
        const OrderedJson& value = values_[i];
        const bool scalarRow =
            value.holdsOnlyScalars() && (!isObject || value.kind_ == Kind::Array);
        value.write(out, depth + 1, oneLine || scalarRow);
    }
    if (!oneLine) {
        out.append('\n');
        Indent(out, depth);
    }
    out.append(isObject ? '}' : ']');
}

}  // namespace talvo::config
