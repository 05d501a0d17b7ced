#include "common/platform/OutputPath.h"

#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace talvo {
namespace {

class OutputPathTest : public ::testing::Test {
protected:
    OutputPathTest() {
        folder.write(QStringLiteral("file.json"), "{}");
        QDir().mkpath(folder.file(QStringLiteral("folder")));
        ::mkfifo(QFile::encodeName(folder.file(QStringLiteral("fifo"))).constData(), 0600);
        QFile::link(folder.file(QStringLiteral("file.json")),
                    folder.file(QStringLiteral("to-file")));
        QFile::link(QStringLiteral("/dev/null"), folder.file(QStringLiteral("to-device")));
        QFile::link(folder.file(QStringLiteral("gone")), folder.file(QStringLiteral("dangling")));
        QFile::link(folder.file(QStringLiteral("folder")),
                    folder.file(QStringLiteral("to-folder")));
    }
    test::TestFolder folder;
};

TEST_F(OutputPathTest, OnlyWhatTheCallerMayReplaceIsAccepted) {
    struct Case {
        QString path;
        bool regularFileAccepted;
        bool terminalLinkAccepted;
    };
    const Case cases[] = {
        {folder.file(QStringLiteral("absent")), true, true},
        {folder.file(QStringLiteral("file.json")), true, false},
        {folder.file(QStringLiteral("to-file")), true, false},
        {folder.file(QStringLiteral("folder")), false, false},
        {folder.file(QStringLiteral("fifo")), false, false},
        {QStringLiteral("/dev/null"), false, false},
        {QStringLiteral("/dev/full"), false, false},
        {folder.file(QStringLiteral("to-device")), false, true},
        {folder.file(QStringLiteral("dangling")), false, true},
        {folder.file(QStringLiteral("to-folder")), false, false},
    };
    for (const Case& c : cases) {
        const auto asFile = RefusalToReplace(c.path, Replaceable::RegularFile);
        EXPECT_EQ(!asFile.has_value(), c.regularFileAccepted) << c.path.toStdString();
        if (asFile) {
            EXPECT_TRUE(asFile->contains(c.path)) << asFile->toStdString();
        }
        const auto asLink = RefusalToReplace(c.path, Replaceable::TerminalLink);
        EXPECT_EQ(!asLink.has_value(), c.terminalLinkAccepted) << c.path.toStdString();
    }
}

}  // namespace
}  // namespace talvo
