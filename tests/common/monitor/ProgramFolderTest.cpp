#include "common/monitor/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

struct FolderCase {
    const char* name;
    ProgramFolderInputs inputs;
    const char* expected;  // empty: no folder, with a reason
};

ProgramFolderInputs Inputs(std::optional<QString> argument, bool besideProgram,
                           const char* xdgDataHome, const char* home) {
    ProgramFolderInputs in;
    in.folderArgument = std::move(argument);
    in.executableFolder = QStringLiteral("/opt/talvo/bin");
    in.executableFolderHoldsState = besideProgram;
    in.xdgDataHome = QString::fromLatin1(xdgDataHome);
    in.home = QString::fromLatin1(home);
    in.workingFolder = QStringLiteral("/home/ann/somewhere");
    return in;
}

class ProgramFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderCases, ChoosesByTheRuleAndNeverTheWorkingFolder) {
    const FolderCase& c = GetParam();
    const ProgramFolderChoice choice = ChooseProgramFolder(c.inputs);
    EXPECT_EQ(choice.folder, QString::fromLatin1(c.expected));
    EXPECT_EQ(choice.error.isEmpty(), *c.expected != '\0') << choice.error.toStdString();
    EXPECT_FALSE(choice.folder.startsWith(c.inputs.workingFolder) && !c.inputs.folderArgument);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolderCases,
    ::testing::Values(
        FolderCase{"FolderArgumentFirst",
                   Inputs(QStringLiteral("/srv/site"), true, "/xdg", "/home/ann"), "/srv/site"},
        FolderCase{"RelativeFolderArgumentFromTheWorkingFolder",
                   Inputs(QStringLiteral("site/../plant"), false, "/xdg", "/home/ann"),
                   "/home/ann/somewhere/plant"},
        FolderCase{"EmptyFolderArgumentIsRefused", Inputs(QString(), true, "/xdg", "/home/ann"),
                   ""},
        FolderCase{"ExecutableFolderWhenItHoldsTheState",
                   Inputs(std::nullopt, true, "/xdg", "/home/ann"), "/opt/talvo/bin"},
        FolderCase{"XdgDataHomeOtherwise", Inputs(std::nullopt, false, "/xdg/", "/home/ann"),
                   "/xdg/talvo-monitor"},
        FolderCase{"HomeWhenXdgDataHomeIsUnset", Inputs(std::nullopt, false, "", "/home/ann"),
                   "/home/ann/.local/share/talvo-monitor"},
        FolderCase{"RelativeXdgDataHomeIsIgnored", Inputs(std::nullopt, false, "data", "/home/ann"),
                   "/home/ann/.local/share/talvo-monitor"},
        FolderCase{"NoAbsoluteFolderAnywhere", Inputs(std::nullopt, false, "data", ""), ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace talvo::monitor
