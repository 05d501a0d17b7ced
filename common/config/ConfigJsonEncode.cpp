#include "common/config/ConfigJson.h"

#include "common/config/ConfigJsonTraits.h"
#include "common/config/OrderedJson.h"
#include "common/config/RecordFields.h"

#include "common/platform/NativePath.h"
#include "common/platform/OutputPath.h"

#include <QDateTime>
#include <QSaveFile>

#include <optional>
#include <type_traits>

namespace talvo::config {

namespace {

// Milliseconds are written only when there are some, so a date stored by
// the database reads as plain "2026-12-13T09:30:00".
QString DateTimeText(const QDateTime& dateTime) {
    if (!dateTime.isValid()) {
        return {};
    }
    return dateTime.toString(dateTime.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate);
}

template <class T>
OrderedJson Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(value);
    } else if constexpr (std::is_integral_v<T>) {
        return QJsonValue(static_cast<qint64>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return QJsonValue(DateTimeText(value));
    } else if constexpr (IsArray<T>::value) {
        OrderedJson array = OrderedJson::Array();
        for (const auto& element : value) {
            array.append(Encode(element));
        }
        return array;
    } else {
        OrderedJson object = OrderedJson::Object();
        ForEachField<T>([&](const auto& info) {
            object.insert(FieldName(info.name), Encode(value.*(info.member)));
        });
        return object;
    }
}

}  // namespace

QByteArray ConfigToJson(const Tag_Cliente& cliente, const Tag_GlobalBuffer& image) {
    OrderedJson document = OrderedJson::Object();
    document.insert(QStringLiteral("Cliente"), Encode(cliente));
    ForEachField<Tag_GlobalBuffer>([&](const auto& info) {
        document.insert(FieldName(info.name), Encode(image.*(info.member)));
    });
    return document.toJson();
}

bool WriteConfigJsonFile(const QString& path, const Tag_Cliente& cliente,
                         const Tag_GlobalBuffer& image, ConfigJsonError* error) {
    const QString native = NativePath(path);
    if (const std::optional<QString> refusal = RefusalToReplace(native, Replaceable::RegularFile)) {
        if (error != nullptr)
            *error = ConfigJsonError{ConfigJsonProblem::FileAccess, {}, 0, 0, *refusal};
        return false;
    }
    QSaveFile file(native);
    const QByteArray text = ConfigToJson(cliente, image);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) {
        return true;
    }
    if (error != nullptr) {
        *error = ConfigJsonError{ConfigJsonProblem::FileAccess,
                                 {},
                                 0,
                                 0,
                                 QStringLiteral("%1: %2").arg(path, file.errorString())};
    }
    return false;
}

}  // namespace talvo::config
