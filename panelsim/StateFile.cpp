#include "panelsim/StateFile.h"

#include "common/panel/PanelModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace talvo::panelsim {

namespace {

// Configuration memory kept in the file: everything below the event ring.
constexpr std::size_t kSavedMemory = panel::kEventSlotsAddress;

template <typename Bytes>
QString toHex(const Bytes& bytes, std::size_t count) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(std::min(count, bytes.size())));
    return QString::fromLatin1(raw.toHex());
}

template <typename Bytes>
void fromHex(const QJsonValue& value, Bytes& bytes) {
    if (!value.isString()) return;
    const QByteArray raw = QByteArray::fromHex(value.toString().toLatin1());
    std::copy_n(raw.begin(), std::min(static_cast<std::size_t>(raw.size()), bytes.size()),
                bytes.begin());
}

template <typename Bytes>
QJsonArray toArray(const Bytes& bytes) {
    QJsonArray array;
    for (auto byte : bytes) array.append(static_cast<int>(byte));
    return array;
}

template <typename Bytes>
void fromArray(const QJsonValue& value, Bytes& bytes) {
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size() && static_cast<std::size_t>(i) < bytes.size(); ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(array[i].toInt());
}

// A whole number within [minimum, maximum]: absent gives the fallback, any
// other value (a fraction, text, out of range) nothing.
std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 fallback, qint64 minimum,
                                  qint64 maximum) {
    if (value.isUndefined()) return fallback;
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= static_cast<double>(minimum) && number <= static_cast<double>(maximum)) ||
        std::trunc(number) != number)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// The release is a byte, written as a number or as text ("0x31", "49").
std::optional<int> releaseFromJson(const QJsonValue& value, int fallback) {
    if (value.isString()) {
        bool ok = false;
        const int parsed = value.toString().toInt(&ok, 0);
        if (!ok || parsed < 0 || parsed > 0xFF) return std::nullopt;
        return parsed;
    }
    const std::optional<qint64> number = wholeNumber(value, fallback, 0, 0xFF);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

// The panel's clock holds years 2000..2099: an offset beyond a century from
// the host clock cannot describe it.
constexpr qint64 kMaximumClockOffsetSeconds = 100LL * 366 * 24 * 3600;

}  // namespace

QJsonObject StateToJson(const PanelState& state) {
    QJsonObject json;
    json[QStringLiteral("model")] = state.model;
    json[QStringLiteral("release")] =
        QStringLiteral("0x%1").arg(state.releaseByte, 2, 16, QLatin1Char('0'));
    json[QStringLiteral("clockOffsetSeconds")] = static_cast<qint64>(state.clockOffsetSeconds);
    json[QStringLiteral("memory")] = toHex(state.memory, kSavedMemory);
    json[QStringLiteral("mailbox")] = toHex(state.mailbox, state.mailbox.size());
    json[QStringLiteral("readings")] = toArray(state.readings);

    QJsonArray expansions;
    for (const ExpansionBoard& board : state.expansions)
        expansions.append(
            QJsonObject{{QStringLiteral("fitted"), board.fitted},
                        {QStringLiteral("image"), toHex(board.image, board.image.size())},
                        {QStringLiteral("readings"), toArray(board.readings)}});
    json[QStringLiteral("expansions")] = expansions;

    QJsonArray modules;
    for (const ExtinguishingModule& module : state.modules)
        modules.append(
            QJsonObject{{QStringLiteral("fitted"), module.fitted},
                        {QStringLiteral("data"), toHex(module.data, module.data.size())}});
    json[QStringLiteral("modules")] = modules;

    QJsonArray keypads;
    for (const LcdKeypad& keypad : state.keypads) {
        QJsonObject texts;
        for (const auto& [number, text] : keypad.texts)
            texts[QString::number(number)] = QString::fromLatin1(text);
        keypads.append(QJsonObject{{QStringLiteral("fitted"), keypad.fitted},
                                   {QStringLiteral("texts"), texts}});
    }
    json[QStringLiteral("keypads")] = keypads;

    QJsonArray events;
    for (const PanelEvent& event : state.events())
        events.append(QJsonObject{{QStringLiteral("time"), event.time},
                                  {QStringLiteral("date"), event.date},
                                  {QStringLiteral("code"), event.code},
                                  {QStringLiteral("argument"), event.argument}});
    json[QStringLiteral("events")] = events;
    return json;
}

std::optional<PanelState> StateFromJson(const QJsonObject& json, PanelState state, QString* error) {
    const qint64 model =
        wholeNumber(json.value(QStringLiteral("model")), state.model, 0, 0xFF).value_or(0);
    if (!panel::PanelTypeOfModel(static_cast<std::uint8_t>(model))) {
        if (error) *error = QStringLiteral("model must be 2, 4 or 8");
        return std::nullopt;
    }
    const std::optional<int> release =
        releaseFromJson(json.value(QStringLiteral("release")), state.releaseByte);
    if (!release) {
        if (error) *error = QStringLiteral("release must be a whole number from 0 to 255");
        return std::nullopt;
    }
    const std::optional<qint64> clockOffset =
        wholeNumber(json.value(QStringLiteral("clockOffsetSeconds")), state.clockOffsetSeconds,
                    -kMaximumClockOffsetSeconds, kMaximumClockOffsetSeconds);
    if (!clockOffset) {
        if (error)
            *error = QStringLiteral("clockOffsetSeconds must be a whole number from -%1 to %1")
                         .arg(kMaximumClockOffsetSeconds);
        return std::nullopt;
    }
    // Events move with the ring size, which the release decides.
    const std::vector<PanelEvent> previousEvents = state.events();
    state.model = static_cast<std::uint8_t>(model);
    state.releaseByte = static_cast<std::uint8_t>(*release);
    state.clockOffsetSeconds = *clockOffset;
    std::vector<std::uint8_t> saved(kSavedMemory);
    std::copy_n(state.memory.begin(), kSavedMemory, saved.begin());
    fromHex(json.value(QStringLiteral("memory")), saved);
    std::copy(saved.begin(), saved.end(), state.memory.begin());
    fromHex(json.value(QStringLiteral("mailbox")), state.mailbox);
    fromArray(json.value(QStringLiteral("readings")), state.readings);

    const QJsonArray expansions = json.value(QStringLiteral("expansions")).toArray();
    for (qsizetype i = 0; i < std::min<qsizetype>(expansions.size(), 2); ++i) {
        const QJsonObject item = expansions[i].toObject();
        ExpansionBoard& board = state.expansions[static_cast<std::size_t>(i)];
        board.fitted = item.value(QStringLiteral("fitted")).toBool(board.fitted);
        fromHex(item.value(QStringLiteral("image")), board.image);
        fromArray(item.value(QStringLiteral("readings")), board.readings);
    }
    const QJsonArray modules = json.value(QStringLiteral("modules")).toArray();
    for (qsizetype i = 0; i < std::min<qsizetype>(modules.size(), 2); ++i) {
        const QJsonObject item = modules[i].toObject();
        ExtinguishingModule& module = state.modules[static_cast<std::size_t>(i)];
        module.fitted = item.value(QStringLiteral("fitted")).toBool(module.fitted);
        fromHex(item.value(QStringLiteral("data")), module.data);
    }
    const QJsonArray keypads = json.value(QStringLiteral("keypads")).toArray();
    for (qsizetype i = 0; i < std::min<qsizetype>(keypads.size(), 4); ++i) {
        const QJsonObject item = keypads[i].toObject();
        LcdKeypad& keypad = state.keypads[static_cast<std::size_t>(i)];
        keypad.fitted = item.value(QStringLiteral("fitted")).toBool(keypad.fitted);
        const QJsonObject texts = item.value(QStringLiteral("texts")).toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            keypad.texts[it.key().toInt()] = it.value().toString().toLatin1();
    }

    std::vector<PanelEvent> events = previousEvents;
    if (json.contains(QStringLiteral("events"))) {
        events.clear();
        for (const QJsonValue& value : json.value(QStringLiteral("events")).toArray()) {
            const QJsonObject item = value.toObject();
            events.push_back(
                {static_cast<std::uint16_t>(item.value(QStringLiteral("time")).toInt()),
                 static_cast<std::uint16_t>(item.value(QStringLiteral("date")).toInt()),
                 static_cast<std::uint8_t>(item.value(QStringLiteral("code")).toInt()),
                 static_cast<std::uint8_t>(item.value(QStringLiteral("argument")).toInt())});
        }
    }
    state.setEvents(events);
    return state;
}

std::optional<PanelState> LoadStateFile(const QString& path, PanelState base, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        if (error) *error = QStringLiteral("%1: a state file holds one JSON object").arg(path);
        return std::nullopt;
    }
    return StateFromJson(document.object(), std::move(base), error);
}

bool SaveStateFile(const QString& path, const PanelState& state, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(QJsonDocument(StateToJson(state)).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace talvo::panelsim
