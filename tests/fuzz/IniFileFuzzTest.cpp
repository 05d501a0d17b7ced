// The INI class: whatever text it parses, what it writes parses back to the
// same sections, keys and values; valid settings written to a file read
// back unchanged.

#include "common/platform/IniFile.h"
#include "common/platform/TextFile.h"
#include "tests/fuzz/FuzzMutator.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <array>

namespace talvo::test {
namespace {

const std::array<const char*, 4> kSeedTexts{
    "[Talvo]\r\nName=Müller Brandschutz\r\n; a comment\r\nRetry=3\r\n\r\n[Port]\r\nCom=2\r\n",
    "[Advanced]\nPswCMF=1319\n# note\n[advanced]\npswcmf=9\nHex=$1F\nC=0x10\n",
    "orphan=1\n[ Spaced ]\n  Key  =  value with = sign  \n[]\n=novalue\nnoequals\n",
    "[A]\r\nx=\xE9t\xE9\r\n[B]\r\ny=1\r"};

// Sections, keys and values as the reading side of the class sees them.
struct IniContent {
    QStringList sections;
    std::vector<QStringList> keys;
    std::vector<QStringList> values;
    friend bool operator==(const IniContent&, const IniContent&) = default;
};

IniContent ContentOf(const IniFile& ini) {
    IniContent content;
    content.sections = ini.sections();
    for (const QString& section : content.sections) {
        content.keys.push_back(ini.keys(section));
        QStringList values;
        for (const QString& key : content.keys.back()) values << ini.readString(section, key);
        content.values.push_back(values);
    }
    return content;
}

std::ostream& operator<<(std::ostream& out, const IniContent& content) {
    for (qsizetype s = 0; s < content.sections.size(); ++s) {
        out << "[" << content.sections[s].toStdString() << "]";
        for (qsizetype k = 0; k < content.keys[std::size_t(s)].size(); ++k)
            out << " " << content.keys[std::size_t(s)][k].toStdString() << "="
                << content.values[std::size_t(s)][k].toStdString();
        out << "\n";
    }
    return out;
}

TEST(IniFileFuzz, WhatItWritesParsesBackToTheSameContent) {
    FuzzMutator random(FuzzSeed() + 40);
    random.setDictionary({ToBytes("["), ToBytes("]"), ToBytes("="), ToBytes("\r\n"), ToBytes("\n"),
                          ToBytes("\r"), ToBytes(";"), ToBytes("#"), ToBytes(" "), ToBytes("\t"),
                          ToBytes("\xC3\xBC"), ToBytes("\xFC"), ToBytes("\xEF\xBB\xBF"),
                          ToBytes("$"), ToBytes("0x")});
    std::vector<Bytes> seeds;
    for (const char* text : kSeedTexts) seeds.push_back(ToBytes(text));
    const int cases = FuzzIterations(10000);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const Bytes bytes = random.nextCase(seeds, 120);
        const FuzzCase where{i, bytes};
        IniFile ini;
        ini.parse(DecodeText(ToByteArray(bytes)));
        const IniContent content = ContentOf(ini);

        for (qsizetype s = 0; s < content.sections.size(); ++s) {
            EXPECT_TRUE(ini.hasSection(content.sections[s])) << where;
            for (const QString& key : content.keys[std::size_t(s)]) {
                EXPECT_TRUE(ini.hasValue(content.sections[s], key)) << where;
                EXPECT_FALSE(key.isEmpty()) << where;
                // Numbers are read or fall back; either way no surprise.
                const int number = ini.readInteger(content.sections[s], key, 12345);
                const int again = ini.readInteger(content.sections[s], key, 54321);
                EXPECT_TRUE(number == again || (number == 12345 && again == 54321)) << where;
            }
        }

        IniFile reread;
        reread.parse(ini.toText());
        EXPECT_EQ(ContentOf(reread), content) << where;
    }
}

// A name of the class's valid kind: no blanks at its ends, no line break,
// no '[' ';' '#' at its start, no '=' (keys) and no ']' (sections).
QString RandomText(FuzzMutator& random, int maximumLength, QStringView forbidden = {}) {
    static const std::array<QChar, 14> kCharacters{u'a', u'Z', u'7', u' ', u'ü',  u'ß', u'€',
                                                   u'=', u']', u'[', u';', u'\t', u'"', u'.'};
    QString text;
    for (int n = random.below(maximumLength + 1); n > 0; --n)
        text += kCharacters[static_cast<std::size_t>(random.below(int(kCharacters.size())))];
    for (QChar c : forbidden) text.remove(c);
    return text.trimmed();
}

// Upper case for lower and back, for ASCII letters only ("ß" has no
// single-letter capital).
QString SwapAsciiCase(QString name) {
    for (QChar& c : name) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return name;
}

TEST(IniFileFuzz, ValidSettingsWrittenToAFileReadBackUnchanged) {
    FuzzMutator random(FuzzSeed() + 41);
    const TestFolder folder;
    const int cases = FuzzIterations(80);
    for (int i = 0; i < cases && !::testing::Test::HasFailure(); ++i) {
        const QString path = folder.file(QStringLiteral("Cfg\\Case%1.ini").arg(i));
        IniFile written(path);
        // Unique prefixes keep names apart whatever the random part holds.
        for (int s = random.below(4); s >= 0; --s) {
            const QString section = QStringLiteral("S%1_").arg(s) + RandomText(random, 8, u"]");
            for (int k = random.below(6); k >= 0; --k) {
                const QString key = QStringLiteral("K%1_").arg(k) + RandomText(random, 8, u"=");
                switch (random.below(3)) {
                    case 0:
                        written.writeString(section, key, RandomText(random, 24));
                        break;
                    case 1:
                        written.writeInteger(section, key, static_cast<int>(random.next()));
                        break;
                    default:
                        written.writeBool(section, key, random.oneIn(2));
                        break;
                }
            }
        }
        QString error;
        ASSERT_TRUE(written.save(&error)) << error.toStdString();

        const IniFile read(path);
        ASSERT_TRUE(read.loaded()) << read.errorString().toStdString();
        const IniContent expected = ContentOf(written);
        EXPECT_EQ(ContentOf(read), expected) << "case " << i << "\n" << expected;
        for (std::size_t s = 0; s < expected.keys.size(); ++s)
            for (qsizetype k = 0; k < expected.keys[s].size(); ++k) {
                const QString& section = expected.sections[qsizetype(s)];
                const QString& key = expected.keys[s][k];
                EXPECT_EQ(read.readString(SwapAsciiCase(section), SwapAsciiCase(key)),
                          expected.values[s][k])
                    << "case " << i << ": names compare without case";
                EXPECT_EQ(read.readInteger(section, key, -7), written.readInteger(section, key, -7))
                    << "case " << i;
            }
    }
}

}  // namespace
}  // namespace talvo::test
