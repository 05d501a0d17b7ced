#include "common/helpers/ModelTable.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(DefaultModelNames, ConsoleHasItsOwnNamesForSlots29And52) {
    const ModelNameTable console = DefaultModelNames(HelperBuild::Console);
    const ModelNameTable manager = DefaultModelNames(HelperBuild::Manager);
    EXPECT_EQ(console[52], QStringLiteral("Talvo - 8/24"));
    EXPECT_EQ(manager[52], QStringLiteral("Talvo - 8"));
    EXPECT_EQ(console[29], QStringLiteral("ZANDOR8G"));
    EXPECT_EQ(manager[29], QStringLiteral("ZANDOR8G W"));
    EXPECT_EQ(console[50], QStringLiteral("Talvo - 2"));
    EXPECT_EQ(console[51], QStringLiteral("Talvo - 4"));
    EXPECT_EQ(console[3], QStringLiteral("ZANDOR 300"));  // default although not read
}

TEST(DefaultModelNames, OnlyTheUpdaterKnowsSlots6_7_22_30) {
    for (const int slot : {6, 7, 22, 30}) {
        EXPECT_TRUE(DefaultModelNames(HelperBuild::Console)[slot].isEmpty()) << slot;
        EXPECT_TRUE(DefaultModelNames(HelperBuild::Manager)[slot].isEmpty()) << slot;
        EXPECT_FALSE(DefaultModelNames(HelperBuild::Updater)[slot].isEmpty()) << slot;
    }
    EXPECT_EQ(DefaultModelNames(HelperBuild::Updater)[22], QStringLiteral("LUMET-I"));
}

TEST(DefaultModelNames, UnusedSlotsStayEmptyInEveryBuild) {
    for (const HelperBuild build :
         {HelperBuild::Console, HelperBuild::Manager, HelperBuild::Updater})
        for (const int slot : {8, 13, 19, 31, 49})
            EXPECT_TRUE(DefaultModelNames(build)[slot].isEmpty()) << slot;
}

TEST(ModelName, CodesOutsideTheTableGiveEmpty) {
    const ModelNameTable names = DefaultModelNames(HelperBuild::Console);
    EXPECT_EQ(ModelName(names, 51), QStringLiteral("Talvo - 4"));
    EXPECT_TRUE(ModelName(names, 53).isEmpty());
    EXPECT_TRUE(ModelName(names, -1).isEmpty());
    EXPECT_TRUE(ModelName(names, 255).isEmpty());
}

TEST(ProductFolderOfModel, MapsEachProductLineAndNothingElse) {
    const std::pair<int, const char*> cases[] = {
        {0, "FENDRA"},   {1, "QUESSA"},  {2, "QUESSA"},  {3, "ZANDOR300"}, {5, "ZANDOR300"},
        {6, ""},         {7, ""},        {8, ""},        {9, "VANTOR"},    {10, "FENDRA2"},
        {12, "FENDRA2"}, {13, ""},       {19, ""},       {20, "TAMSEL"},   {21, "LUMET"},
        {22, ""},        {23, "WENDLE"}, {29, "WENDLE"}, {30, ""},         {49, ""},
        {50, "TALVO"},   {52, "TALVO"},  {53, ""},       {-1, ""}};
    for (const auto& [code, folder] : cases)
        EXPECT_EQ(ProductFolderOfModel(code), QString::fromLatin1(folder)) << code;
}

}  // namespace
}  // namespace talvo
