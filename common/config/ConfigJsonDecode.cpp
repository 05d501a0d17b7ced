#include "common/config/ConfigJson.h"

#include "common/config/ConfigJsonTraits.h"
#include "common/config/RecordFields.h"

#include "common/platform/NativePath.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

namespace talvo::config {

namespace {

// Decodes into records that already hold the reset values, so that whatever
// the text lacks keeps them. The first problem stops the walk.
class Decoder {
public:
    [[nodiscard]] const ConfigJsonError& error() const { return error_; }

    template <class Record>
    bool record(const QJsonValue& json, Record& out, const QString& path, int entry = -1) {
        if (!json.isObject()) {
            return fail(ConfigJsonProblem::NotAnObject, path);
        }
        const QJsonObject object = json.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!isFieldOf<Record>(it.key())) {
                return fail(ConfigJsonProblem::UnknownField, Join(path, it.key()));
            }
        }
        bool ok = true;
        ForEachField<Record>([&](const auto& info) {
            const QString name = FieldName(info.name);
            if (ok && object.contains(name)) {
                ok = value(object.value(name), out.*(info.member), info, Join(path, name), entry);
            }
        });
        return ok;
    }

    template <class Record>
    static bool isFieldOf(const QString& key) {
        bool found = false;
        ForEachField<Record>(
            [&](const auto& info) { found = found || FieldName(info.name) == key; });
        return found;
    }

    static QString Join(const QString& path, const QString& name) {
        return path.isEmpty() ? name : path + u'.' + name;
    }

private:
    template <class T, class Info>
    bool value(const QJsonValue& json, T& out, const Info& info, const QString& path, int entry) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.isBool()) {
                return fail(ConfigJsonProblem::NotABoolean, path);
            }
            out = json.toBool();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (info.entryIndex) {
                return entryIndex(json, out, path, entry);
            }
            return integer(json, out, info.minimum, info.maximum, path);
        } else if constexpr (std::is_same_v<T, QString>) {
            if (!json.isString()) {
                return fail(ConfigJsonProblem::NotAText, path);
            }
            out = json.toString();
            if (info.width > 0) {
                out.truncate(info.width);  // the header cuts its strings to their widths
            }
            return true;
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return dateTime(json, out, path);
        } else if constexpr (IsArray<T>::value) {
            return array(json, out, path);
        } else {
            return record(json, out, path);
        }
    }

    template <class E, std::size_t N>
    bool array(const QJsonValue& json, std::array<E, N>& out, const QString& path) {
        if (!json.isArray()) {
            return fail(ConfigJsonProblem::NotAnArray, path);
        }
        const QJsonArray entries = json.toArray();
        if (static_cast<std::size_t>(entries.size()) > N) {
            return fail(ConfigJsonProblem::TooManyEntries, path, 0, static_cast<qint64>(N));
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString entryPath = QStringLiteral("%1[%2]").arg(path).arg(i);
            E& element = out[static_cast<std::size_t>(i)];
            bool ok = false;
            if constexpr (std::is_integral_v<E>) {
                ok = integer(entries.at(i), element, std::numeric_limits<E>::min(),
                             std::numeric_limits<E>::max(), entryPath);
            } else {
                ok = record(entries.at(i), element, entryPath, static_cast<int>(i));
            }
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    template <class T>
    bool integer(const QJsonValue& json, T& out, qint64 minimum, qint64 maximum,
                 const QString& path) {
        const double number = json.toDouble();
        if (!json.isDouble() || !std::isfinite(number) || std::trunc(number) != number) {
            return fail(ConfigJsonProblem::NotAWholeNumber, path, 0, 0, Shown(json));
        }
        if (number < static_cast<double>(minimum) || number > static_cast<double>(maximum)) {
            return fail(ConfigJsonProblem::OutOfRange, path, minimum, maximum, Shown(json));
        }
        out = static_cast<T>(number);
        return true;
    }

    template <class T>
    bool entryIndex(const QJsonValue& json, T& out, const QString& path, int entry) {
        T given{};
        if (!integer(json, given, 0, std::numeric_limits<T>::max(), path)) {
            return false;
        }
        if (given != entry) {
            return fail(ConfigJsonProblem::WrongEntryIndex, path, entry, entry, Shown(json));
        }
        out = given;
        return true;
    }

    // "" stands for no date, as a header loaded without one is written.
    bool dateTime(const QJsonValue& json, QDateTime& out, const QString& path) {
        if (json.isString() && json.toString().isEmpty()) {
            out = QDateTime();
            return true;
        }
        const QDateTime parsed = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
        if (!json.isString() || !parsed.isValid()) {
            return fail(ConfigJsonProblem::NotADateTime, path, 0, 0, Shown(json));
        }
        out = parsed;
        return true;
    }

    static QString Shown(const QJsonValue& json) {
        const QByteArray text = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(text.mid(1, text.size() - 2));
    }

    bool fail(ConfigJsonProblem problem, const QString& path, qint64 minimum = 0,
              qint64 maximum = 0, const QString& detail = {}) {
        error_ = ConfigJsonError{problem, path, minimum, maximum, detail};
        return false;
    }

    ConfigJsonError error_;
};

const QString kClienteKey = QStringLiteral("Cliente");

bool Decode(const QJsonObject& document, Decoder& decoder, Tag_Cliente& cliente,
            Tag_GlobalBuffer& image) {
    QJsonObject imageFields = document;
    if (document.contains(kClienteKey)) {
        if (!decoder.record(document.value(kClienteKey), cliente, kClienteKey)) {
            return false;
        }
        imageFields.remove(kClienteKey);
    }
    return decoder.record(QJsonValue(imageFields), image, QString());
}

QString LineAndColumn(const QByteArray& text, qsizetype offset) {
    const QByteArray before = text.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

}  // namespace

QString ConfigJsonError::message() const {
    const QString where = field.isEmpty() ? QStringLiteral("configuration file") : field;
    switch (problem) {
        case ConfigJsonProblem::FileAccess:
            return detail;
        case ConfigJsonProblem::Syntax:
            return QStringLiteral("configuration file is not valid JSON: %1").arg(detail);
        case ConfigJsonProblem::NotAnObject:
            return QStringLiteral("%1: an object {...} is expected").arg(where);
        case ConfigJsonProblem::NotAnArray:
            return QStringLiteral("%1: an array [...] is expected").arg(where);
        case ConfigJsonProblem::NotAText:
            return QStringLiteral("%1: a text in double quotes is expected").arg(where);
        case ConfigJsonProblem::NotAWholeNumber:
            return QStringLiteral("%1: %2 is not a whole number").arg(where, detail);
        case ConfigJsonProblem::NotABoolean:
            return QStringLiteral("%1: true or false is expected").arg(where);
        case ConfigJsonProblem::NotADateTime:
            return QStringLiteral("%1: %2 is not an ISO 8601 date and time").arg(where, detail);
        case ConfigJsonProblem::OutOfRange:
            return QStringLiteral("%1: %2 is out of range %3 to %4")
                .arg(where, detail)
                .arg(minimum)
                .arg(maximum);
        case ConfigJsonProblem::WrongEntryIndex:
            return QStringLiteral("%1: %2 differs from the entry's position %3")
                .arg(where, detail)
                .arg(maximum);
        case ConfigJsonProblem::TooManyEntries:
            return QStringLiteral("%1: more than %2 entries").arg(where).arg(maximum);
        case ConfigJsonProblem::UnknownField:
            return QStringLiteral("%1: unknown field").arg(where);
    }
    return where;
}

bool ConfigFromJson(const QByteArray& text, const ResetSources& defaults, Tag_Cliente& cliente,
                    Tag_GlobalBuffer& image, ConfigJsonError* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    Decoder decoder;
    ConfigJsonError failure;
    if (document.isNull()) {
        failure = ConfigJsonError{
            ConfigJsonProblem::Syntax,
            {},
            0,
            0,
            QStringLiteral("%1 at %2")
                .arg(parseError.errorString(), LineAndColumn(text, parseError.offset))};
    } else if (!document.isObject()) {
        failure = ConfigJsonError{ConfigJsonProblem::NotAnObject, {}, 0, 0, {}};
    } else {
        auto decodedCliente = std::make_unique<Tag_Cliente>();
        auto decodedImage = std::make_unique<Tag_GlobalBuffer>();
        ResetImage(*decodedImage, *decodedCliente, defaults);
        if (Decode(document.object(), decoder, *decodedCliente, *decodedImage)) {
            cliente = std::move(*decodedCliente);
            image = std::move(*decodedImage);
            return true;
        }
        failure = decoder.error();
    }
    if (error != nullptr) {
        *error = failure;
    }
    return false;
}

bool ReadConfigJsonFile(const QString& path, const ResetSources& defaults, Tag_Cliente& cliente,
                        Tag_GlobalBuffer& image, ConfigJsonError* error) {
    QFile file(NativePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = ConfigJsonError{ConfigJsonProblem::FileAccess,
                                     {},
                                     0,
                                     0,
                                     QStringLiteral("%1: %2").arg(path, file.errorString())};
        }
        return false;
    }
    return ConfigFromJson(file.readAll(), defaults, cliente, image, error);
}

}  // namespace talvo::config
