#include "common/monitor/PrintHeader.h"

#include "common/platform/IniFile.h"
#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

TEST(PrintHeader, IsWrittenBesideTheOtherSectionsAndReadBack) {
    TestFolder folder;
    const QString ini = folder.path() + QStringLiteral("/TalvoState.INI");
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Panel1]\r\nName=Office\r\nCom=1\r\n[Stampa]\r\nBitMap=old.bmp\r\n");
    }
    EXPECT_EQ(monitor::LoadPrintHeader(folder.path()).BitMap.Path, QStringLiteral("old.bmp"))
        << "the key is read whatever its case";

    Tag_ImpStampa header;
    header.Name = QStringLiteral("Fire Safe Ltd");
    header.Address = QStringLiteral("1 High Street");
    header.Tel = QStringLiteral("0123 456");
    header.Mob = QStringLiteral("333 1234567");
    header.BitMap.Path = QStringLiteral("/srv/logo.png");
    QString error;
    ASSERT_TRUE(monitor::SavePrintHeader(folder.path(), header, &error)) << error.toStdString();
    EXPECT_EQ(monitor::LoadPrintHeader(folder.path()), header);
    const IniFile stored(ini);
    EXPECT_EQ(stored.readString(QStringLiteral("Panel1"), QStringLiteral("Name")),
              QStringLiteral("Office"));
    EXPECT_EQ(stored.readString(QStringLiteral("Stampa"), QStringLiteral("Cellulare")),
              QStringLiteral("333 1234567"));
}

TEST(PrintHeader, ALineBreakIsRefusedAndNothingIsWritten) {
    TestFolder folder;
    Tag_ImpStampa header;
    header.Name = QStringLiteral("Fire\nSafe");
    QString error;
    EXPECT_FALSE(monitor::SavePrintHeader(folder.path(), header, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(monitor::LoadPrintHeader(folder.path()), Tag_ImpStampa{});
}

TEST(PrintHeader, AFolderThatCannotBeWrittenIsSaid) {
    TestFolder folder;
    const QString file = folder.path() + QStringLiteral("/plain-file");
    {
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    QString error;
    EXPECT_FALSE(monitor::SavePrintHeader(file, Tag_ImpStampa{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace talvo::test
