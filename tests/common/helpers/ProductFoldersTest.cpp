#include "common/helpers/ProductFolders.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(IsProductFolder, NeedsAKnownNameAndItsOwnMarkerTable) {
    test::TestFolder data;
    data.write("Quessa/quessa.db", "x");
    data.write("VANTOR/ZONE.DB", "x");  // marker of another product
    data.write("WENDLE/AGENDA.DB", "x");
    data.write("Customers/AGENDA.DB", "x");
    data.write("Fendra/readme.txt", "x");

    EXPECT_TRUE(IsProductFolder(QStringLiteral("Quessa"), data.path()));
    EXPECT_TRUE(IsProductFolder(QStringLiteral("wendle"), data.path()));
    EXPECT_FALSE(IsProductFolder(QStringLiteral("VANTOR"), data.path()));
    EXPECT_FALSE(IsProductFolder(QStringLiteral("Customers"), data.path()));
    EXPECT_FALSE(IsProductFolder(QStringLiteral("Fendra"), data.path()));
    EXPECT_FALSE(IsProductFolder(QStringLiteral("TAMSEL"), data.path()));  // absent
}

TEST(RemoveProductFolders, KeepsOrdinaryFoldersAndProductNamesWithoutMarker) {
    test::TestFolder data;
    data.write("QUESSA/QUESSA.DB", "x");
    data.write("TEMP/TMP_LOGG.DB", "x");
    data.write("Shop/Clienti.DB", "x");
    data.write("LUMET/other.db", "x");

    QStringList folders = {QStringLiteral("LUMET"), QStringLiteral("QUESSA"),
                           QStringLiteral("Shop"), QStringLiteral("TEMP")};
    RemoveProductFolders(folders, data.path());
    EXPECT_EQ(folders, (QStringList{QStringLiteral("LUMET"), QStringLiteral("Shop")}));
}

TEST(RemoveProductFolders, StopsAtTheFirstEntryOfANameWithoutMarker) {
    test::TestFolder data;
    data.write("quessa/QUESSA.DB", "x");
    data.write("QUESSA/none.txt", "x");
    data.write("Quessa/QUESSA.DB", "x");

    QStringList folders = {QStringLiteral("quessa"), QStringLiteral("QUESSA"),
                           QStringLiteral("Quessa")};
    RemoveProductFolders(folders, data.path());
    EXPECT_EQ(folders, (QStringList{QStringLiteral("QUESSA"), QStringLiteral("Quessa")}));
}

}  // namespace
}  // namespace talvo
