#include "common/platform/TextFile.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

TEST(TextFile, DecodesUtf8WhenValidElseWindows1252) {
    EXPECT_EQ(talvo::DecodeText(QByteArray("citt\xC3\xA0")), QStringLiteral("citt\u00E0"));
    EXPECT_EQ(talvo::DecodeText(QByteArray("citt\xE0 \x80")), QStringLiteral("citt\u00E0 \u20AC"));
    EXPECT_EQ(talvo::DecodeText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
}

TEST(TextFile, EachLineIsDecodedOnItsOwn) {
    // One Windows-1252 byte in a comment leaves the UTF-8 lines alone.
    EXPECT_EQ(talvo::DecodeText(QByteArray("[Firm]\r\nName=M\xC3\xBCller Brandschutz\r\n"
                                           "; Gr\xFC\xDF\x65\r\nCity=K\xC3\xB6ln")),
              QStringLiteral("[Firm]\r\nName=M\u00FCller Brandschutz\r\n; Gr\u00FC\u00DF"
                             "e\r\nCity=K\u00F6ln"));
    EXPECT_EQ(talvo::DecodeText(QByteArray("\xEF\xBB\xBF"
                                           "a\xC3\xA0\n\xE0")),
              QStringLiteral("a\u00E0\n\u00E0"));
}

TEST(TextFile, Windows1252RoundTrip) {
    const QByteArray all = [] {
        QByteArray b;
        for (int i = 1; i < 256; ++i) b.append(static_cast<char>(i));
        return b;
    }();
    EXPECT_EQ(talvo::EncodeWindows1252(talvo::DecodeWindows1252(all)), all);
}

TEST(TextFile, SplitsOnCrLfAndLoneLf) {
    EXPECT_EQ(talvo::SplitLines(QStringLiteral("a\r\nb\nc")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(talvo::SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_TRUE(talvo::SplitLines(QString()).isEmpty());
}

TEST(TextFile, MissingFileReportsItsName) {
    talvo::test::TestFolder folder;
    QString error;
    EXPECT_FALSE(talvo::ReadTextLines(folder.file(QStringLiteral("none.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.txt")));
}
