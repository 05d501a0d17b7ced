// The JSON configuration decoder, fed with configurations whose tree was
// edited (values at type and range edges, unknown members, arrays cut or
// grown) and whose text was then sometimes damaged as bytes.

#include "common/config/ConfigJson.h"
#include "tests/fuzz/FuzzMutator.h"
#include "tests/fuzz/JsonMutator.h"
#include "tests/support/TestFolders.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {
namespace {

config::ResetSources Defaults() {
    return {[](int number) { return QStringLiteral("T%1").arg(number); }, QStringLiteral("0042"),
            QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15, 250))};
}

struct Config {
    Config() { config::ResetImage(*image, *cliente, Defaults()); }
    [[nodiscard]] QByteArray json() const { return config::ConfigToJson(*cliente, *image); }

    std::unique_ptr<config::Tag_Cliente> cliente = std::make_unique<config::Tag_Cliente>();
    std::unique_ptr<config::Tag_GlobalBuffer> image = std::make_unique<config::Tag_GlobalBuffer>();
};

// A whole configuration, and each of its sections alone (a valid
// configuration too: what it lacks takes the defaults), so most cases are
// small and fast to decode.
std::vector<Bytes> Seeds() {
    Config filled;
    filled.cliente->Nome = QStringLiteral("Müller Brandschutz");
    filled.cliente->DataUltModifica = QDateTime(QDate(2025, 2, 28), QTime(23, 59, 58, 5));
    filled.image->ModuliExt[1].Presente = 1;
    const QByteArray whole = filled.json();
    std::vector<Bytes> seeds{ToBytes(whole), ToBytes("{}")};
    const QJsonObject sections = QJsonDocument::fromJson(whole).object();
    for (auto it = sections.begin(); it != sections.end(); ++it)
        seeds.push_back(ToBytes(
            QJsonDocument(QJsonObject{{it.key(), it.value()}}).toJson(QJsonDocument::Compact)));
    return seeds;
}

// A decoder's outcome is exactly one of: the configuration, or an error that
// says why with the target left as it was.
struct Outcome {
    bool decoded = false;
    config::ConfigJsonError error;
    Config target;
};

const config::ConfigJsonError kUntouched{
    config::ConfigJsonProblem::FileAccess, QStringLiteral("untouched"), 0, 0, {}};

void ExpectExactlyOneResult(const Outcome& outcome, const Config& before, const FuzzCase& where) {
    const bool errorWritten = outcome.error.field != kUntouched.field;
    if (outcome.decoded) {
        EXPECT_FALSE(errorWritten) << where;
    } else {
        EXPECT_TRUE(errorWritten) << where;
        EXPECT_FALSE(outcome.error.message().trimmed().isEmpty()) << where;
        EXPECT_EQ(*outcome.target.cliente, *before.cliente) << where << ": header changed";
        EXPECT_TRUE(*outcome.target.image == *before.image) << where << ": image changed";
    }
}

TEST(ConfigJsonFuzz, DecodesOrRefusesWithAReasonAndRoundTripsWhatItDecodes) {
    FuzzMutator random(FuzzSeed() + 20);
    random.setDictionary({ToBytes("\""), ToBytes(":"), ToBytes(","), ToBytes("{"), ToBytes("]"),
                          ToBytes("1e999"), ToBytes("-0"), ToBytes("\\u0000"), ToBytes("\xC3")});
    JsonMutator json(random);
    const std::vector<Bytes> seeds = Seeds();
    const Config before;
    const int cases = FuzzIterations(120);
    int decodedCount = 0;
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const QByteArray text =
            random.oneIn(8) ? ToByteArray(random.nextCase(seeds, 200)) : json.nextCase(seeds);
        const Bytes bytes = ToBytes(text);
        const FuzzCase where{i, bytes};

        Outcome outcome;
        outcome.error = kUntouched;
        outcome.decoded = config::ConfigFromJson(text, Defaults(), *outcome.target.cliente,
                                                 *outcome.target.image, &outcome.error);
        ExpectExactlyOneResult(outcome, before, where);
        if (!outcome.decoded) continue;
        ++decodedCount;

        // What was decoded is written and read back to the same configuration.
        const QByteArray written = outcome.target.json();
        Config reread;
        config::ConfigJsonError error;
        ASSERT_TRUE(
            config::ConfigFromJson(written, Defaults(), *reread.cliente, *reread.image, &error))
            << where << "\n"
            << error.message().toStdString();
        EXPECT_EQ(*reread.cliente, *outcome.target.cliente) << where;
        EXPECT_TRUE(*reread.image == *outcome.target.image) << where;
    }
    // The tree edits must let a fair share through, or the decoder's own
    // checks were never reached.
    EXPECT_GT(decodedCount, cases / 20);
}

TEST(ConfigJsonFuzz, TheFileReaderAgreesWithTheTextDecoder) {
    FuzzMutator random(FuzzSeed() + 21);
    JsonMutator json(random);
    const std::vector<Bytes> seeds = Seeds();
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("Data\\cfg.json"));
    const int cases = FuzzIterations(40);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const QByteArray text = json.nextCase(seeds);
        const Bytes bytes = ToBytes(text);
        const FuzzCase where{i, bytes};
        folder.write(QStringLiteral("Data/cfg.json"), text);

        Config fromText;
        Config fromFile;
        config::ConfigJsonError textError;
        config::ConfigJsonError fileError;
        const bool textOk = config::ConfigFromJson(text, Defaults(), *fromText.cliente,
                                                   *fromText.image, &textError);
        const bool fileOk = config::ReadConfigJsonFile(path, Defaults(), *fromFile.cliente,
                                                       *fromFile.image, &fileError);
        ASSERT_EQ(fileOk, textOk) << where;
        EXPECT_EQ(*fromFile.cliente, *fromText.cliente) << where;
        EXPECT_TRUE(*fromFile.image == *fromText.image) << where;
        EXPECT_EQ(fileError.message(), textError.message()) << where;
    }
}

}  // namespace
}  // namespace talvo::test
