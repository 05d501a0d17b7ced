#include "common/config/ConfigJson.h"
#include "common/config/RecordFields.h"

#include "tests/support/TestFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include <sys/stat.h>

namespace talvo {
namespace {

const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 30, 15, 250));

config::ResetSources Defaults() {
    return {[](int number) { return QStringLiteral("T%1").arg(number); }, QStringLiteral("0042"),
            kNow};
}

struct Config {
    std::unique_ptr<config::Tag_Cliente> cliente = std::make_unique<config::Tag_Cliente>();
    std::unique_ptr<config::Tag_GlobalBuffer> image = std::make_unique<config::Tag_GlobalBuffer>();
};

Config ResetConfig() {
    Config config;
    config::ResetImage(*config.image, *config.cliente, Defaults());
    return config;
}

template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

// Gives every field of a record a value of its own within its range, so a
// field that the codec drops, swaps or truncates shows in the round trip.
class Scrambler {
public:
    template <class Record>
    void record(Record& out, int entry = -1) {
        config::ForEachField<Record>([&](const auto& info) {
            auto& field = out.*(info.member);
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>) {
                field = true;
            } else if constexpr (std::is_integral_v<T>) {
                field = info.entryIndex ? static_cast<T>(entry)
                                        : static_cast<T>(info.minimum + next() % Span(info));
            } else if constexpr (std::is_same_v<T, QString>) {
                field = QStringLiteral("\"%1\" è\\n\n%2").arg(next()).arg(QString(60, u'x'));
                if (info.width > 0) field.truncate(info.width);
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                field = QDateTime(QDate(2025, 2, 28), QTime(23, 59, 58));
            } else if constexpr (IsArray<T>::value) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    if constexpr (std::is_integral_v<typename T::value_type>) {
                        field[i] = static_cast<std::uint8_t>(next() % 256);
                    } else {
                        record(field[i], static_cast<int>(i));
                    }
                }
            } else {
                record(field);
            }
        });
    }

private:
    template <class Info>
    static qint64 Span(const Info& info) {
        return std::min<qint64>(info.maximum - info.minimum + 1, 100000);
    }
    qint64 next() { return counter_ += 7919; }
    qint64 counter_ = 0;
};

TEST(ConfigJson, EveryFieldSurvivesTheRoundTrip) {
    Config original = ResetConfig();
    Scrambler scrambler;
    scrambler.record(*original.cliente);
    scrambler.record(*original.image);
    original.cliente->TipoCentrale = '4';

    const QByteArray text = config::ConfigToJson(*original.cliente, *original.image);
    Config decoded;
    config::ConfigJsonError error;
    ASSERT_TRUE(config::ConfigFromJson(text, Defaults(), *decoded.cliente, *decoded.image, &error))
        << error.message().toStdString();
    EXPECT_EQ(*decoded.cliente, *original.cliente);
    EXPECT_TRUE(*decoded.image == *original.image);
    EXPECT_EQ(config::ConfigToJson(*decoded.cliente, *decoded.image), text);
}

TEST(ConfigJson, WritesNumbersTextsAndDatesAsDocumented) {
    Config config = ResetConfig();
    config.cliente->DataUltModifica = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    config.image->ModuliExt[1].Presente = 1;
    const QByteArray text = config::ConfigToJson(*config.cliente, *config.image);
    const QJsonObject json = QJsonDocument::fromJson(text).object();

    const QJsonObject cliente = json.value(QStringLiteral("Cliente")).toObject();
    EXPECT_EQ(cliente.value(QStringLiteral("TipoCentrale")).toInt(-1), 51);
    EXPECT_EQ(cliente.value(QStringLiteral("DataUltModifica")).toString(),
              QStringLiteral("2026-03-04T05:06:07"));
    EXPECT_EQ(cliente.value(QStringLiteral("Rel_firmware")).toString(), QStringLiteral("1.3"));
    EXPECT_EQ(
        json.value(QStringLiteral("Centrale")).toObject().value(QStringLiteral("Codice")).toInt(),
        0x5807);
    const QJsonValue modulo = json.value(QStringLiteral("ModuliExt")).toArray().at(1);
    EXPECT_EQ(modulo.toObject().value(QStringLiteral("Presente")), QJsonValue(1));
    EXPECT_EQ(json.value(QStringLiteral("LettureZone")).toArray().size(), config::kPanelZones);
    EXPECT_EQ(json.value(QStringLiteral("Eventi")).toArray().size(), config::kEventSlots);

    // Record order, one table entry per line.
    EXPECT_LT(text.indexOf("\"Cliente\""), text.indexOf("\"Zone\""));
    EXPECT_LT(text.indexOf("\"Zone\""), text.indexOf("\"Uscite\""));
    EXPECT_LT(text.indexOf("\"Lcds\""), text.indexOf("\"Sinottici\""));
    EXPECT_TRUE(
        text.contains("{\"Progress\": 3, \"Descrizione\": \"T10400 4\", \"TPreallarme\": 12, "
                      "\"TRicognizione\": 12, \"Sapri\": 192, \"Srial\": 137, \"Salca\": 51, "
                      "\"Scaco\": 114, \"Opt\": 64}"));
}

TEST(ConfigJson, MissingFieldsEntriesAndSectionsTakeTheResetDefaults) {
    const Config reset = ResetConfig();
    Config decoded;
    ASSERT_TRUE(config::ConfigFromJson("{}", Defaults(), *decoded.cliente, *decoded.image));
    EXPECT_EQ(*decoded.cliente, *reset.cliente);
    EXPECT_TRUE(*decoded.image == *reset.image);

    const QByteArray partial = R"({"Cliente": {"Nome": "Rossi", "Rel_firmware": "1.1"},
                                   "Zone": [{"Salca": 40}, {"Descrizione": "Atrio"}],
                                   "Centrale": {"Giorno_Notte": 65535}})";
    ASSERT_TRUE(config::ConfigFromJson(partial, Defaults(), *decoded.cliente, *decoded.image));
    Config expected = ResetConfig();
    expected.cliente->Nome = QStringLiteral("Rossi");
    expected.cliente->Rel_firmware = QStringLiteral("1.1");
    expected.image->Zone[0].Salca = 40;
    expected.image->Zone[1].Descrizione = QStringLiteral("Atrio");
    expected.image->Centrale.Giorno_Notte = config::kSwitchTimeOff;
    EXPECT_EQ(*decoded.cliente, *expected.cliente);
    // Reset defaults, not the file's firmware: a missing Scaco stays 114.
    EXPECT_EQ(decoded.image->Zone[2].Scaco, 114);
    EXPECT_TRUE(*decoded.image == *expected.image);
}

TEST(ConfigJson, AHeaderWithoutDateRoundTrips) {
    Config original = ResetConfig();
    original.cliente->DataUltModifica = QDateTime();
    const QByteArray text = config::ConfigToJson(*original.cliente, *original.image);
    EXPECT_TRUE(text.contains("\"DataUltModifica\": \"\""));
    Config decoded;
    ASSERT_TRUE(config::ConfigFromJson(text, Defaults(), *decoded.cliente, *decoded.image));
    EXPECT_FALSE(decoded.cliente->DataUltModifica.isValid());
}

TEST(ConfigJson, HeaderTextsAreCutToTheirWidths) {
    Config decoded;
    const QByteArray text = R"({"Cliente": {"Nome": "0123456789012345678901234567890123456789",
                                            "CodiceCliente": "123456",
                                            "Rel_firmware": "1.3-build-0000000042"}})";
    ASSERT_TRUE(config::ConfigFromJson(text, Defaults(), *decoded.cliente, *decoded.image));
    EXPECT_EQ(decoded.cliente->Nome, QStringLiteral("01234567890123456789012345678901234"));
    EXPECT_EQ(decoded.cliente->CodiceCliente, QStringLiteral("1234"));
    EXPECT_EQ(decoded.cliente->Rel_firmware, QStringLiteral("1.3-build-000000"));
}

struct Refusal {
    const char* text;
    config::ConfigJsonProblem problem;
    const char* field;
};

TEST(ConfigJson, RefusesBadValuesNamingTheField) {
    using P = config::ConfigJsonProblem;
    const Refusal cases[] = {
        {R"({"Zone": [{}, {}, {}, {"Salca": 256}]})", P::OutOfRange, "Zone[3].Salca"},
        {R"({"Zone": [{"Salca": -1}]})", P::OutOfRange, "Zone[0].Salca"},
        {R"({"Centrale": {"Codice": 65536}})", P::OutOfRange, "Centrale.Codice"},
        {R"({"Centrale": {"Automatico_Notte": 2}})", P::OutOfRange, "Centrale.Automatico_Notte"},
        {R"({"Cliente": {"TipoCentrale": 53}})", P::OutOfRange, "Cliente.TipoCentrale"},
        {R"({"Cliente": {"TipoCentrale": 49}})", P::OutOfRange, "Cliente.TipoCentrale"},
        {R"({"Cliente": {"SerialCli": 2147483648}})", P::OutOfRange, "Cliente.SerialCli"},
        {R"({"ModuliExt": [{}, {"Presente": 2}]})", P::OutOfRange, "ModuliExt[1].Presente"},
        {R"({"ModuliExt": [{"ElettroOn": -5}]})", P::OutOfRange, "ModuliExt[0].ElettroOn"},
        {R"({"ModuliExt": [{"ElettroOn": 1280}]})", P::OutOfRange, "ModuliExt[0].ElettroOn"},
        {R"({"Eventi": [{"Evento": 1000}]})", P::OutOfRange, "Eventi[0].Evento"},
        {R"({"LettureZone": [0, 300]})", P::OutOfRange, "LettureZone[1]"},
        {R"({"Lcds": [{"Presente": 0.5}]})", P::NotAWholeNumber, "Lcds[0].Presente"},
        {R"({"Uscite": {"PatternRele": "255"}})", P::NotAWholeNumber, "Uscite.PatternRele"},
        {R"({"Espansioni": [{}, {}, {}]})", P::TooManyEntries, "Espansioni"},
        {R"({"Zone": [{"Salka": 1}]})", P::UnknownField, "Zone[0].Salka"},
        {R"({"Zona": []})", P::UnknownField, "Zona"},
        {R"({"Zone": [{}, {"Progress": 5}]})", P::WrongEntryIndex, "Zone[1].Progress"},
        {R"({"Cliente": {"Nome": 5}})", P::NotAText, "Cliente.Nome"},
        {R"({"Cliente": {"DataUltModifica": "yesterday"}})", P::NotADateTime,
         "Cliente.DataUltModifica"},
        {R"({"Cliente": {"NotaPresente": 1}})", P::NotABoolean, "Cliente.NotaPresente"},
        {R"({"Uscite": [1]})", P::NotAnObject, "Uscite"},
        {R"({"Sinottici": [7]})", P::NotAnObject, "Sinottici[0]"},
        {R"({"Zone": {}})", P::NotAnArray, "Zone"},
        {R"([1, 2])", P::NotAnObject, ""},
        {R"({"Zone": [)", P::Syntax, ""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        Config target = ResetConfig();
        target.image->Zone[0].Salca = 7;  // must survive a refused file
        const config::Tag_GlobalBuffer before = *target.image;
        config::ConfigJsonError error;
        EXPECT_FALSE(
            config::ConfigFromJson(c.text, Defaults(), *target.cliente, *target.image, &error));
        EXPECT_EQ(error.problem, c.problem);
        EXPECT_EQ(error.field, QString::fromLatin1(c.field));
        EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.field)));
        EXPECT_TRUE(*target.image == before);
    }
}

TEST(ConfigJson, OutOfRangeMessageNamesFieldValueAndRange) {
    Config target = ResetConfig();
    config::ConfigJsonError error;
    ASSERT_FALSE(config::ConfigFromJson(R"({"Zone": [{}, {}, {}, {"Salca": 300}]})", Defaults(),
                                        *target.cliente, *target.image, &error));
    EXPECT_EQ(error.message(), QStringLiteral("Zone[3].Salca: 300 is out of range 0 to 255"));

    ASSERT_FALSE(config::ConfigFromJson("{\n  \"Zone\": [,]\n}", Defaults(), *target.cliente,
                                        *target.image, &error));
    EXPECT_TRUE(error.message().contains(QStringLiteral("line 2")))
        << error.message().toStdString();
}

TEST(ConfigJson, FilesRoundTripAndMissingFilesAreReported) {
    test::TestFolder folder;
    Config original = ResetConfig();
    original.cliente->Nome = QStringLiteral("Bianchi & figli");
    original.image->Sinottici[3].Presente = 1;
    config::ConfigJsonError error;
    ASSERT_TRUE(config::WriteConfigJsonFile(folder.file(QStringLiteral("cfg.json")),
                                            *original.cliente, *original.image, &error));
    Config read;
    ASSERT_TRUE(config::ReadConfigJsonFile(folder.file(QStringLiteral("cfg.json")), Defaults(),
                                           *read.cliente, *read.image, &error));
    EXPECT_EQ(*read.cliente, *original.cliente);
    EXPECT_TRUE(*read.image == *original.image);

    EXPECT_FALSE(config::ReadConfigJsonFile(folder.file(QStringLiteral("none.json")), Defaults(),
                                            *read.cliente, *read.image, &error));
    EXPECT_EQ(error.problem, config::ConfigJsonProblem::FileAccess);
    EXPECT_TRUE(error.message().contains(QStringLiteral("none.json")));
}

// Writing over a device or a pipe would put a JSON file in place of the node.
TEST(ConfigJson, WritingRefusesWhatIsNotARegularFile) {
    test::TestFolder folder;
    const QString fifo = folder.file(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Config original = ResetConfig();
    for (const QString& path : {fifo, QStringLiteral("/dev/full")}) {
        config::ConfigJsonError error;
        EXPECT_FALSE(config::WriteConfigJsonFile(path, *original.cliente, *original.image, &error));
        EXPECT_EQ(error.problem, config::ConfigJsonProblem::FileAccess);
        EXPECT_TRUE(error.message().contains(QStringLiteral("refusing to replace")))
            << error.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the pipe is still a pipe";
    EXPECT_TRUE(QFileInfo::exists(fifo));
}

}  // namespace
}  // namespace talvo
