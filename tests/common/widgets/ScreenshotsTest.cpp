#include "common/widgets/Screenshots.h"

#include "tests/common/widgets/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct ArgumentCase {
    const char* name;
    QStringList arguments;
    QString folder;
    QStringList rest;
};

class TakeScreenshotsArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(TakeScreenshotsArgumentTest, TakesTheFolderAndLeavesTheRest) {
    QStringList arguments = GetParam().arguments;
    EXPECT_EQ(TakeScreenshotsArgument(arguments), GetParam().folder);
    EXPECT_EQ(arguments, GetParam().rest);
}

const QString kProgram = QStringLiteral("talvo");
const QString kOption = QStringLiteral("--screenshots");
const QString kShown = QStringLiteral("--quit-when-shown");
const QString kDir = QStringLiteral("/tmp/pictures");

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeScreenshotsArgumentTest,
    ::testing::Values(
        ArgumentCase{"Absent", {kProgram, kShown}, QString(), {kProgram, kShown}},
        ArgumentCase{"WithFolder", {kProgram, kOption, kDir, kShown}, kDir, {kProgram, kShown}},
        // Left for the caller to refuse as an unknown argument.
        ArgumentCase{"WithoutFolder", {kProgram, kOption}, QString(), {kProgram, kOption}}),
    [](const ::testing::TestParamInfo<ArgumentCase>& shown) { return shown.param.name; });

class ScreenshotFolderTest : public ::testing::Test {
protected:
    void SetUp() override { test::TestApplication(); }
};

TEST_F(ScreenshotFolderTest, CreatesTheFolderAndSavesTheWidgetAsAPicture) {
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    ScreenshotFolder folder(QDir(temporary.path()).filePath(QStringLiteral("a/b")));
    ASSERT_TRUE(folder.create());
    QLabel label(QStringLiteral("picture"));
    label.resize(120, 40);
    EXPECT_TRUE(folder.save(label, QStringLiteral("label.png")));
    const QImage saved(folder.filePath(QStringLiteral("label.png")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), label.grab().size());
    EXPECT_TRUE(folder.allSaved());
}

TEST_F(ScreenshotFolderTest, AFileThatCannotBeWrittenIsCounted) {
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // A file where the folder should be: neither the folder nor the picture
    // can be made.
    const QString blocked = QDir(temporary.path()).filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScreenshotFolder folder(blocked);
    EXPECT_FALSE(folder.create());
    ScreenshotFolder again(blocked);
    QLabel label(QStringLiteral("picture"));
    label.resize(50, 20);
    EXPECT_FALSE(again.save(label, QStringLiteral("label.png")));
    EXPECT_FALSE(again.allSaved());
    ScreenshotFolder prepared(temporary.path());
    prepared.fail(QStringLiteral("no floor plan"));
    EXPECT_FALSE(prepared.allSaved());
}

}  // namespace
}  // namespace talvo
