#include "common/platform/IniFile.h"

#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

using talvo::IniFile;

TEST(IniFile, NamesCompareWithoutCaseAndKeepOrder) {
    IniFile ini;
    ini.parse(QStringLiteral("[Advanced]\r\nPswCMF = 42 \r\n[second]\nB=2\nA=1\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("ADVANCED"), QStringLiteral("pswcmf")),
              QStringLiteral("42"));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Advanced"), QStringLiteral("second")}));
    EXPECT_EQ(ini.keys(QStringLiteral("Second")),
              (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

TEST(IniFile, MissingValuesGiveTheDefault) {
    IniFile ini;
    ini.parse(QStringLiteral("[S]\nNum=abc\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("none"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("Num"), 7), 7);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Other"), QStringLiteral("Num"), -1), -1);
    EXPECT_TRUE(ini.readBool(QStringLiteral("S"), QStringLiteral("Flag"), true));
}

TEST(IniFile, WritesBooleansAsDigitsAndRoundTripsThroughAFile) {
    talvo::test::TestFolder folder;
    IniFile ini(folder.file(QStringLiteral("sub/x.ini")));
    ini.writeBool(QStringLiteral("Misc"), QStringLiteral("On"), true);
    ini.writeBool(QStringLiteral("Misc"), QStringLiteral("Off"), false);
    ini.writeInteger(QStringLiteral("misc"), QStringLiteral("Port"), 3);
    ini.writeString(QStringLiteral("MISC"), QStringLiteral("port"), QStringLiteral("4"));
    ASSERT_TRUE(ini.save());

    const QString text = QString::fromUtf8(folder.read(QStringLiteral("sub/x.ini")));
    EXPECT_EQ(text, QStringLiteral("[Misc]\r\nOn=1\r\nOff=0\r\nPort=4\r\n"));

    IniFile again(folder.file(QStringLiteral("SUB/X.INI")));
    EXPECT_TRUE(again.readBool(QStringLiteral("misc"), QStringLiteral("on"), false));
    EXPECT_FALSE(again.readBool(QStringLiteral("misc"), QStringLiteral("off"), true));
    EXPECT_EQ(again.readInteger(QStringLiteral("misc"), QStringLiteral("port"), 0), 4);
}

TEST(IniFile, EraseAndDelete) {
    IniFile ini;
    ini.parse(QStringLiteral("[A]\nx=1\ny=2\n[B]\nz=3\n"));
    ini.deleteKey(QStringLiteral("a"), QStringLiteral("X"));
    ini.eraseSection(QStringLiteral("b"));
    EXPECT_FALSE(ini.hasValue(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_TRUE(ini.hasValue(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("B")));
}

TEST(IniFile, KeepsCommentsAndEachLinesEncodingAndWritesOnlyAChange) {
    talvo::test::TestFolder folder;
    const QByteArray original(
        "; settings\r\n[Firm]\r\nName=M\xC3\xBC"
        "ller Brandschutz\r\n; Stra\xDF"
        "e (Latin-1)\r\nCity = K\xC3\xB6ln \r\n\r\n[Port]\r\nCom=1\r\n");
    folder.write(QStringLiteral("Talvoi.ini"), original);
    const QString path = folder.file(QStringLiteral("Talvoi.ini"));

    IniFile unchanged(path);
    EXPECT_EQ(unchanged.readString(QStringLiteral("Firm"), QStringLiteral("Name")),
              QStringLiteral("M\u00FCller Brandschutz"));
    unchanged.writeString(QStringLiteral("firm"), QStringLiteral("city"),
                          QStringLiteral("K\u00F6ln"));
    ASSERT_TRUE(unchanged.save());
    EXPECT_EQ(folder.read(QStringLiteral("Talvoi.ini")), original) << "nothing changed";

    IniFile changed(path);
    changed.writeInteger(QStringLiteral("Port"), QStringLiteral("Com"), 3);
    changed.writeString(QStringLiteral("Firm"), QStringLiteral("Phone"), QStringLiteral("1"));
    ASSERT_TRUE(changed.save());
    EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("Talvoi.ini"))),
              QStringLiteral("; settings\r\n[Firm]\r\nName=M\u00FCller Brandschutz\r\n; "
                             "Stra\u00DFe (Latin-1)\r\nCity = K\u00F6ln \r\nPhone=1\r\n\r\n"
                             "[Port]\r\nCom=3\r\n"));
}

TEST(IniFile, RefusesLineBreaksThatWouldInjectEntries) {
    talvo::test::TestFolder folder;
    IniFile ini(folder.file(QStringLiteral("PERSONAL.INI")));
    EXPECT_TRUE(ini.writeString(QStringLiteral("Personal"), QStringLiteral("Firm"),
                                QStringLiteral("Acme")));
    for (const QString& value : {QStringLiteral("Acme\r"), QStringLiteral("Acme\n[Other]\nX=1"),
                                 QStringLiteral("Ac\u0000me")}) {
        IniFile refused(folder.file(QStringLiteral("PERSONAL.INI")));
        EXPECT_FALSE(
            refused.writeString(QStringLiteral("Personal"), QStringLiteral("Firm"), value));
        QString error;
        EXPECT_FALSE(refused.save(&error));
        EXPECT_TRUE(error.contains(QStringLiteral("Firm"))) << error.toStdString();
    }
    IniFile badKey(folder.file(QStringLiteral("PERSONAL.INI")));
    EXPECT_FALSE(
        badKey.writeString(QStringLiteral("Personal"), QStringLiteral("A=B"), QStringLiteral("1")));
    EXPECT_FALSE(badKey.save());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("PERSONAL.INI"))));
}
