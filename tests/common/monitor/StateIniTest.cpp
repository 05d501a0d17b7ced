#include "common/monitor/StateIni.h"

#include "common/monitor/MonitorState.h"
#include "common/platform/IniFile.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvo::monitor {
namespace {

// A state in which every field read from or written to the INI differs from
// its default and from every other field.
MonitorState EveryFieldSet() {
    MonitorState state;
    for (int p = 0; p < kPanelCount; ++p) {
        MonitoredPanel& panel = state.panels[static_cast<std::size_t>(p)];
        const QString tag = QStringLiteral("p%1").arg(p);
        panel.Name = tag + QStringLiteral(" name");
        panel.Com = 8 - p;
        panel.L2Code = 1000 + p;
        for (std::size_t z = 0; z < panel.Zone.size(); ++z)
            panel.Zone[z] = tag + QStringLiteral(" zone %1").arg(z);
        const auto fill = [&](auto& fields, const char* what) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                fields[i] = tag + QLatin1Char(' ') + QString::fromLatin1(what) + QString::number(i);
        };
        fill(panel.Estinzione, "ext");
        fill(panel.Espansione, "exp");
        fill(panel.LCD, "lcd");
        fill(panel.Repeater, "rep");
        fill(panel.PowerSupply, "psu");
    }
    state.language = QStringLiteral("English");
    state.flags.BackLogging = 1;
    state.flags.SendMail = 1;
    state.flags.SMTP = QStringLiteral("smtp.example.org");
    state.flags.Source = QStringLiteral("monitor@example.org");
    for (std::size_t i = 0; i < state.flags.Destination.size(); ++i)
        state.flags.Destination[i] = QStringLiteral("d%1@example.org").arg(i + 1);
    state.flags.SmtpPort = 587;
    state.flags.SmtpSecurity = MailSecurity::StartTls;
    state.flags.SmtpUser = QStringLiteral("alerts");
    state.flags.SmtpCaFile = QStringLiteral("/etc/site-ca.pem");
    return state;
}

QStringList ExpectedPanelKeys() {
    QStringList keys{QStringLiteral("Name"), QStringLiteral("Com"), QStringLiteral("L2Code")};
    const auto run = [&](const char* key, int count) {
        for (int i = 1; i <= count; ++i) keys << QString::fromLatin1(key) + QString::number(i);
    };
    run("Zona", 24);
    run("Estinzione", 2);
    run("Espansione", 2);
    run("PowerSupply", 4);
    run("LCD", 4);
    run("Repeater", 4);
    return keys;
}

TEST(StateIni, SaveThenLoadGivesBackEveryKey) {
    test::TestFolder folder;
    MonitorState saved = EveryFieldSet();
    ASSERT_EQ(SaveState(folder.path(), saved), std::nullopt);
    const LoadedState loaded = LoadState(folder.path());
    EXPECT_TRUE(loaded.notices.empty());
    EXPECT_EQ(loaded.state.panels, saved.panels);
    EXPECT_EQ(loaded.state.language, saved.language);
    EXPECT_EQ(loaded.state.flags, saved.flags);
}

TEST(StateIni, NewFileHoldsSectionsAndKeysInOrderWithBooleansAsDigits) {
    test::TestFolder folder;
    MonitorState state = EveryFieldSet();
    state.flags.SendMail = 0;
    ASSERT_EQ(SaveState(folder.path(), state), std::nullopt);
    const IniFile ini(folder.file(QStringLiteral("TalvoState.INI")));
    QStringList sections;
    for (int p = 1; p <= kPanelCount; ++p) sections << QStringLiteral("Panel%1").arg(p);
    sections << QStringLiteral("Language") << QStringLiteral("Options");
    EXPECT_EQ(ini.sections(), sections);
    for (int p = 1; p <= kPanelCount; ++p)
        EXPECT_EQ(ini.keys(QStringLiteral("Panel%1").arg(p)), ExpectedPanelKeys()) << p;
    EXPECT_EQ(ini.keys(QStringLiteral("Language")), QStringList{QStringLiteral("Language")});
    EXPECT_EQ(ini.keys(QStringLiteral("Options")),
              (QStringList{"BackLogging", "SendMail", "SMTP", "Source", "Destination1",
                           "Destination2", "Destination3", "Destination4", "SmtpPort",
                           "SmtpSecurity", "SmtpUser", "SmtpCaFile"}));
    const QByteArray text = folder.read(QStringLiteral("TalvoState.INI"));
    EXPECT_TRUE(text.contains("BackLogging=1")) << text.toStdString();
    EXPECT_TRUE(text.contains("SendMail=0")) << text.toStdString();
    EXPECT_TRUE(text.contains("SmtpSecurity=1")) << text.toStdString();
    EXPECT_FALSE(text.toLower().contains("password")) << "the password lives in the secret store";
}

struct KeyCase {
    const char* name;
    const char* iniText;  // empty: no file at all
    std::function<bool(const MonitorState&)> holds;
};

class KeyDefaults : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDefaults, ReadsTheKeyOrItsDefault) {
    test::TestFolder folder;
    const KeyCase& c = GetParam();
    if (*c.iniText != '\0') folder.write(QStringLiteral("TalvoState.INI"), c.iniText);
    const LoadedState loaded = LoadState(folder.path());
    EXPECT_TRUE(c.holds(loaded.state));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDefaults,
    ::testing::Values(
        KeyCase{"MissingFileGivesDefaults", "",
                [](const MonitorState& s) {
                    const MonitoredPanel& p = s.panels[7];
                    return p.Com == 0 && p.L2Code == 5807 && p.Name.isEmpty() &&
                           p.Zone[23].isEmpty() && p.Repeater[3].isEmpty() &&
                           s.language == QStringLiteral("Italiano") && s.flags.BackLogging == 0 &&
                           s.flags.SendMail == 0 && s.flags.SMTP.isEmpty() &&
                           s.flags.Destination[3].isEmpty() && s.flags.SmtpPort == 25 &&
                           s.flags.SmtpSecurity == MailSecurity::None && s.flags.SmtpUser.isEmpty();
                }},
        KeyCase{"OlderFileKeepsPlainPort25", "[Options]\r\nSendMail=1\r\nSMTP=mail.site\r\n",
                [](const MonitorState& s) {
                    return s.flags.SMTP == QStringLiteral("mail.site") && s.flags.SmtpPort == 25 &&
                           s.flags.SmtpSecurity == MailSecurity::None;
                }},
        KeyCase{"UnknownSecurityIsTheStrictest",
                "[Options]\r\nSmtpSecurity=7\r\nSmtpPort=70000\r\n",
                [](const MonitorState& s) {
                    return s.flags.SmtpSecurity == MailSecurity::Tls && s.flags.SmtpPort == 25;
                }},
        KeyCase{"PanelSectionFillsItsEntry", "[Panel3]\r\nCom=2\r\nL2Code=1234\r\nZona24=Hall\r\n",
                [](const MonitorState& s) {
                    return s.panels[2].Com == 2 && s.panels[2].L2Code == 1234 &&
                           s.panels[2].Zone[23] == QStringLiteral("Hall") && s.panels[1].Com == 0 &&
                           s.panels[3].L2Code == 5807;
                }},
        KeyCase{"KeysWithoutRegardToCase", "[panel1]\r\nNAME=Store\r\npowersupply4=PS\r\n",
                [](const MonitorState& s) {
                    return s.panels[0].Name == QStringLiteral("Store") &&
                           s.panels[0].PowerSupply[3] == QStringLiteral("PS");
                }},
        KeyCase{"UnreadableNumberTakesTheDefault", "[Panel1]\r\nCom=COM3\r\nL2Code=\r\n",
                [](const MonitorState& s) {
                    return s.panels[0].Com == 0 && s.panels[0].L2Code == 5807;
                }},
        KeyCase{"BooleansAreNonZeroIntegers", "[Options]\r\nBackLogging=2\r\nSendMail=0\r\n",
                [](const MonitorState& s) {
                    return s.flags.BackLogging == 1 && s.flags.SendMail == 0;
                }},
        KeyCase{"LanguageIsAFolderName", "[Language]\r\nLanguage=English\r\n",
                [](const MonitorState& s) { return s.language == QStringLiteral("English"); }},
        KeyCase{"LanguageThatIsAPathIsRefused", "[Language]\r\nLanguage=../../etc\r\n",
                [](const MonitorState& s) { return s.language == QStringLiteral("Italiano"); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StateIni, RefusedLanguageIsSaidOnce) {
    test::TestFolder folder;
    folder.write(QStringLiteral("TalvoState.INI"), "[Language]\r\nLanguage=..\\Other\r\n");
    const LoadedState loaded = LoadState(folder.path());
    ASSERT_EQ(loaded.notices.size(), 1U);
    EXPECT_EQ(loaded.notices[0],
              (StateNotice{notice_text::kLanguageNotAName, QStringLiteral("..\\Other")}));
}

TEST(StateIni, SaveReReadsTheFileAndKeepsWhatOthersWroteSince) {
    test::TestFolder folder;
    folder.write(QStringLiteral("TalvoState.INI"), "; site notes\r\n[Panel1]\r\nName=Old\r\n");
    LoadedState loaded = LoadState(folder.path());
    // Written by the print settings after the monitor started.
    {
        IniFile other(folder.file(QStringLiteral("TalvoState.INI")));
        other.writeString(QStringLiteral("Stampa"), QStringLiteral("Nome"),
                          QStringLiteral("Ditta"));
        ASSERT_TRUE(other.save());
    }
    loaded.state.panels[0].Name = QStringLiteral("New");
    ASSERT_EQ(SaveState(folder.path(), loaded.state), std::nullopt);
    const IniFile ini(folder.file(QStringLiteral("TalvoState.INI")));
    EXPECT_EQ(ini.readString(QStringLiteral("Stampa"), QStringLiteral("Nome")),
              QStringLiteral("Ditta"));
    EXPECT_EQ(ini.readString(QStringLiteral("Panel1"), QStringLiteral("Name")),
              QStringLiteral("New"));
    EXPECT_TRUE(folder.read(QStringLiteral("TalvoState.INI")).startsWith("; site notes"));
}

TEST(StateIni, ValueWithALineBreakFailsTheSaveAndKeepsDirty) {
    test::TestFolder folder;
    MonitorState state;
    state.flags.Dirty = 1;
    state.panels[4].Name = QStringLiteral("two\nlines");
    const std::optional<QString> error = SaveState(folder.path(), state);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(state.flags.Dirty, 1);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("TalvoState.INI"))));
}

}  // namespace
}  // namespace talvo::monitor
