// The language files: the console's numbered table, and the lines of a
// keypad language file.

#include "common/i18n/LanguageTable.h"
#include "common/platform/TextFile.h"
#include "common/transfer/operations/KeypadText.h"
#include "tests/fuzz/FuzzMutator.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace talvo::test {
namespace {

// What the table must answer, built the plain way: the key of a line is the
// text before its first '=', a decimal number with at most a sign, not 0;
// the first line of a number wins.
std::map<int, QString> ExpectedEntries(const QStringList& lines) {
    std::map<int, QString> entries;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString key = line.left(equals);
        const qsizetype digitsFrom = key.startsWith(u'-') || key.startsWith(u'+') ? 1 : 0;
        if (key.size() == digitsFrom ||
            !std::all_of(key.begin() + digitsFrom, key.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        bool ok = false;
        const int number = key.toInt(&ok);
        if (ok && number != 0) entries.try_emplace(number, line.mid(equals + 1));
    }
    return entries;
}

TEST(LanguageFileFuzz, EveryNumberFindsTheTextOfItsFirstLine) {
    FuzzMutator random(FuzzSeed() + 50);
    random.setDictionary({ToBytes("="), ToBytes("\r\n"), ToBytes("\n"), ToBytes("+"), ToBytes("-"),
                          ToBytes(" "), ToBytes("0"), ToBytes("10000="), ToBytes("99999999999="),
                          ToBytes("\xC3\xA8"), ToBytes("\xE8")});
    const std::vector<Bytes> seeds{
        ToBytes("10000=Hello\r\n10001=Müller\r\n10002=\r\n10003=a=b\r\n"),
        ToBytes("00042=padded\n42=again\n+7=plus\n-3=minus\n0=zero\n"),
        ToBytes(" 10000=blank before\n10000 =blank after\n// comment\n=x\nnone\n"),
        ToBytes("123456=six digits\n10005=caf\xE9\n2147483648=too big\n")};
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("LANGUAGE/Test/Test.ln5"));
    const int cases = FuzzIterations(400);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const Bytes bytes = random.nextCase(seeds, 80);
        const FuzzCase where{i, bytes};
        folder.write(QStringLiteral("LANGUAGE/Test/Test.ln5"), ToByteArray(bytes));

        i18n::LanguageTable table;
        QString error;
        ASSERT_TRUE(table.loadFile(path, &error)) << where << "\n" << error.toStdString();
        const QStringList lines = SplitLines(DecodeText(ToByteArray(bytes)));
        EXPECT_EQ(table.isEmpty(), lines.isEmpty()) << where;

        const std::map<int, QString> expected = ExpectedEntries(lines);
        for (const auto& [number, text] : expected)
            EXPECT_EQ(table.lookupText(number), text) << where << "\nnumber " << number;
        for (int probe : {0, 1, -1, 42, 10000, 99999, 100000, static_cast<int>(random.next())})
            if (!expected.contains(probe)) {
                EXPECT_TRUE(table.lookupText(probe).isEmpty()) << where << "\nnumber " << probe;
            }
    }
}

TEST(LanguageFileFuzz, KeypadLinesAlwaysFillTheirFieldExactly) {
    FuzzMutator random(FuzzSeed() + 51);
    random.setDictionary({ToBytes("//"), ToBytes("C"), ToBytes("L"), ToBytes("R"), ToBytes("-9"),
                          ToBytes("99"), ToBytes(" "), ToBytes("\xC3\xA8")});
    const std::vector<Bytes> seeds{ToBytes("C16Fire alarm"),
                                   ToBytes("L08Zone"),
                                   ToBytes("R16 Right "),
                                   ToBytes("X05untouched"),
                                   ToBytes("// comment"),
                                   ToBytes("C  no width"),
                                   ToBytes("")};
    const int cases = FuzzIterations(20000);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const Bytes bytes = random.nextCase(seeds, 30);
        const FuzzCase where{i, bytes};
        const QString lineText = DecodeText(ToByteArray(bytes));
        const transfer::KeypadLine line = transfer::ParseKeypadLine(lineText);
        EXPECT_EQ(line.comment, lineText.startsWith(QStringLiteral("//"))) << where;
        if (line.comment) continue;
        EXPECT_EQ(line.text, lineText.mid(3)) << where;

        // The keypad's field always gets exactly its width, and the text
        // keeps its place in it.
        const int width = std::clamp(line.width, 0, transfer::kKeypadTextMaximum);
        const QString field = transfer::KeypadFieldText(line.alignment, line.width, line.text);
        ASSERT_EQ(field.size(), width) << where;
        const QString shown = line.text.left(width);
        switch (line.alignment.unicode()) {
            case u'L':
                EXPECT_TRUE(field.startsWith(shown)) << where;
                break;
            case u'R':
                if (line.text.size() <= width) {
                    EXPECT_TRUE(field.endsWith(line.text)) << where;
                }
                break;
            case u'C':
                EXPECT_EQ(field.trimmed(), line.text.trimmed().left(width).trimmed()) << where;
                break;
            default:
                EXPECT_TRUE(field.startsWith(shown)) << where;
                break;
        }
    }
}

}  // namespace
}  // namespace talvo::test
