#include "tests/fuzz/JsonMutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace talvo::test {

QJsonValue JsonMutator::randomValue(const QJsonValue& like) {
    static const std::array<double, 19> kNumbers{0,
                                                 1,
                                                 -1,
                                                 2,
                                                 7,
                                                 50,
                                                 255,
                                                 256,
                                                 -128,
                                                 65535,
                                                 65536,
                                                 2147483647,
                                                 2147483648,
                                                 -2147483648.0,
                                                 4294967296.0,
                                                 1.5,
                                                 1e300,
                                                 9007199254740993.0,
                                                 9.2e18};
    static const std::array<const char*, 10> kTexts{"",
                                                    "x",
                                                    "0x13",
                                                    "1.3",
                                                    "2025-02-28T23:59:58",
                                                    "-1",
                                                    "Müller",
                                                    "\r\n[X]\n=",
                                                    "2026-13-40T25:61:61.999",
                                                    "0xFFFFFFFFFF"};
    switch (random_.below(9)) {
        case 0:
        case 1:
            return kNumbers[static_cast<std::size_t>(random_.below(int(kNumbers.size())))];
        case 2:
            // Near the current value: off-by-one at a field's range edge.
            return like.isDouble() ? like.toDouble() + random_.below(5) - 2
                                   : QJsonValue(random_.below(1000) - 10);
        case 3:
            return QString::fromUtf8(
                kTexts[static_cast<std::size_t>(random_.below(int(kTexts.size())))]);
        case 4:
            return QString(random_.below(300), QChar(u'a' + random_.below(26)));
        case 5:
            return random_.oneIn(2);
        case 6:
            return QJsonValue(QJsonValue::Null);
        case 7:
            return QJsonArray{like, like};
        default:
            return QJsonObject{{QStringLiteral("x"), like}};
    }
}

QJsonValue JsonMutator::mutate(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        const QStringList keys = object.keys();
        const int pick = random_.below(int(keys.size()) + 2);
        if (pick == int(keys.size())) {
            object.insert(QStringLiteral("Unknown%1").arg(random_.below(3)), randomValue({}));
        } else if (pick == int(keys.size()) + 1 && !keys.isEmpty()) {
            object.remove(keys[random_.below(int(keys.size()))]);
        } else if (!keys.isEmpty()) {
            const QString& key = keys[std::min(pick, int(keys.size()) - 1)];
            object.insert(
                key, random_.oneIn(4) ? randomValue(object.value(key)) : mutate(object.value(key)));
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        switch (random_.below(6)) {
            case 0:
                while (!array.isEmpty() && !random_.oneIn(3)) array.removeLast();
                break;
            case 1:
                if (!array.isEmpty())
                    for (int n = random_.below(40); n > 0; --n) array.append(array.last());
                break;
            default:
                if (array.isEmpty())
                    array.append(randomValue({}));
                else {
                    const int i = random_.below(int(array.size()));
                    array[i] = random_.oneIn(4) ? randomValue(array[i]) : mutate(array[i]);
                }
                break;
        }
        return array;
    }
    return randomValue(value);
}

QByteArray JsonMutator::nextCase(std::span<const Bytes> seeds) {
    const Bytes& seed = seeds[static_cast<std::size_t>(random_.below(int(seeds.size())))];
    QJsonObject tree = QJsonDocument::fromJson(ToByteArray(seed)).object();
    for (int edits = 1 + random_.below(3); edits > 0; --edits) tree = mutate(tree).toObject();
    const QByteArray text = QJsonDocument(tree).toJson(random_.oneIn(2) ? QJsonDocument::Compact
                                                                        : QJsonDocument::Indented);
    if (!random_.oneIn(4)) return text;
    return ToByteArray(random_.mutate(ToBytes(text), seeds));
}

}  // namespace talvo::test
