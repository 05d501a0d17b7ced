#include "monitor/ui/logic/MailNotifier.h"

#include "common/monitor/MonitorLanguage.h"
#include "monitor/mail/CurlMailTransport.h"
#include "tests/monitor/mail/FakeSecretStore.h"
#include "tests/monitor/mail/LocalSmtpServer.h"
#include "tests/monitor/mail/MailTestApp.h"
#include "tests/support/TestFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>

namespace talvo::monitor {
namespace {

using namespace std::chrono_literals;

QCoreApplication& App() { return test::MailTestApp(); }

class MailNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        test::TestFolder empty;
        ASSERT_EQ(LoadMonitorLanguage(table_, empty.path(), QStringLiteral("English"),
                                      test::ResourcesFolder()),
                  std::nullopt);
        flags_.SendMail = 1;
        flags_.Source = QStringLiteral("monitor@site.example");
        flags_.Destination[0] = QStringLiteral("guard1@site.example");
        flags_.Destination[2] = QStringLiteral("guard3@site.example");
        flags_.SMTP = QStringLiteral("mail.site.example");
        notifier_ = std::make_unique<MailNotifier>(flags_, texts_, store_,
                                                   std::make_shared<CurlMailTransport>(), clock_);
    }

    // A writer that counts its calls and fails with `writeError` when set.
    MailNotifier::SettingsWriter writer() {
        return [this]() -> std::optional<QString> {
            ++writes_;
            return writeError_;
        };
    }

    i18n::LanguageTable table_;
    MonitorTexts texts_{table_};
    ProgramFlag flags_;
    test::FakeSecretStore store_;
    VirtualClock clock_;
    std::unique_ptr<MailNotifier> notifier_;
    int writes_ = 0;
    std::optional<QString> writeError_;
};

struct ReportCase {
    const char* name;
    MailReport report;
    const char* text;
};

class MailReportTexts : public MailNotifierTest,
                        public ::testing::WithParamInterface<ReportCase> {};

TEST_P(MailReportTexts, NameTheReplyOrTheSilenceThatEndedTheMail) {
    EXPECT_EQ(MailReportText(GetParam().report, texts_), QString::fromUtf8(GetParam().text));
}

MailReport Report(bool sent, int code, const char* answer) {
    MailReport report;
    report.recipient = QStringLiteral("g@site.example");
    report.sent = sent;
    report.replyCode = code;
    report.answer = QString::fromUtf8(answer);
    return report;
}

MailReport Silent(const char* unanswered, std::chrono::milliseconds waited) {
    MailReport report = Report(false, 0, "Operation timed out after 30000 milliseconds");
    report.timedOut = true;
    report.unanswered = QString::fromUtf8(unanswered);
    report.waited = waited;
    return report;
}

MailReport Refused(MailProblem problem) {
    MailReport report = Report(false, 0, "");
    report.problem = problem;
    return report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailReportTexts,
    ::testing::Values(
        ReportCase{"Sent", Report(true, 250, "250 OK"), "Mail sent to g@site.example"},
        ReportCase{"Busy", Report(false, 450, "450 4.2.1 Mailbox busy"),
                   "Mail to g@site.example not sent: 450 4.2.1 Mailbox busy"},
        ReportCase{"NoAnswerToData", Silent("DATA", 30s),
                   "Mail to g@site.example not sent: the server did not answer DATA within 30 s"},
        ReportCase{"NoGreeting", Silent("", 10s),
                   "Mail to g@site.example not sent: the server did not answer within 10 s"},
        ReportCase{"PartSecondsRound", Silent("RCPT TO", 1500ms),
                   "Mail to g@site.example not sent: the server did not answer RCPT TO within 2 s"},
        ReportCase{"BadAddress", Refused(MailProblem::BadRecipient),
                   "Mail to g@site.example not sent: the address is not a single valid mail "
                   "address"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MailNotifierTest, AlertMailsCarryTheAlertsSubjectElseThePanelName) {
    AlertContent alert;
    alert.panel = 0;
    alert.firstEvent = 1;
    alert.level = AlertLevel::Alarm;
    alert.panelName = QStringLiteral("Warehouse");
    alert.mailBodies[0] = {QStringLiteral("Zone alarm 2:")};
    alert.mailBodies[1] = {QStringLiteral("Zone alarm 2:")};  // no address: no mail
    alert.subject = QStringLiteral("Alarm - Warehouse - Zone alarm 2 - 13/12/2026 10:00");
    std::vector<MailMessage> mails = AlertMails(alert, flags_, texts_);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].to, QStringLiteral("guard1@site.example"));
    EXPECT_EQ(mails[0].subject, alert.subject);
    alert.subject.clear();
    mails = AlertMails(alert, flags_, texts_);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, QStringLiteral("Warehouse"));
}

TEST_F(MailNotifierTest, ALongAlertSubjectArrivesWholeWithinTheLineLimit) {
    test::LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({}, &error)) << error.toStdString();
    flags_.SMTP = QStringLiteral("127.0.0.1");
    flags_.SmtpPort = server.port();
    AlertContent alert;
    alert.panelName = QStringLiteral("Warehouse");
    alert.mailBodies[2] = {QStringLiteral("Zone alarm 2:")};
    QString subject;
    for (int i = 0; subject.size() < 1200; ++i) subject += QStringLiteral("Zone%1 alarm ").arg(i);
    alert.subject = subject.left(1200);
    ASSERT_EQ(notifier_->sendAlert(alert), 1);
    ASSERT_TRUE(server.waitForMails(1));
    const QByteArray mail = server.mails()[0];
    const QByteArray head = mail.left(mail.indexOf("\r\n\r\n"));
    for (QByteArray line : head.split('\n')) {
        line = line.chopped(line.endsWith('\r') ? 1 : 0);
        EXPECT_LE(line.size(), 998) << line.left(40).toStdString();
    }
    EXPECT_EQ(QString::fromLatin1(test::MailHeader(mail, "Subject")), alert.subject);
}

TEST_F(MailNotifierTest, TheServerDialogsOkSaysWhetherItSaved) {
    const MailServer before = MailServerOf(flags_);
    const MailServer bad{QStringLiteral("mail.example.org/x"), 25, MailSecurity::None, {}, {}};
    MailServerSaved saved = notifier_->saveServer(flags_, bad, {}, writer());
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.text,
              QStringLiteral("Mail server settings not saved: the server name is not valid"));
    EXPECT_EQ(flags_.SMTP, before.host) << "nothing changes";
    EXPECT_EQ(writes_, 0);

    const MailServer login{QStringLiteral("smtp.site.example"),
                           587,
                           MailSecurity::StartTls,
                           QStringLiteral("alerts"),
                           {}};
    store_.failWrites = true;
    saved = notifier_->saveServer(flags_, login, QStringLiteral("pa55"), writer());
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.text, QStringLiteral("Mail server settings not saved: The password could not "
                                         "be kept in the secret store: the keyring is locked"));
    EXPECT_EQ(flags_.SMTP, before.host) << "nothing changes";
    EXPECT_EQ(flags_.Dirty, 0);
    EXPECT_EQ(writes_, 0);

    store_.failWrites = false;
    saved = notifier_->saveServer(flags_, login, QStringLiteral("pa55"), writer());
    EXPECT_TRUE(saved.saved);
    EXPECT_FALSE(saved.sessionOnly);
    EXPECT_EQ(saved.text, QStringLiteral("Mail server settings saved"));
    EXPECT_EQ(MailServerOf(flags_).host, login.host);
    EXPECT_EQ(flags_.SmtpPort, 587);
    EXPECT_EQ(flags_.SmtpSecurity, MailSecurity::StartTls);
    EXPECT_EQ(flags_.SmtpUser, QStringLiteral("alerts"));
    EXPECT_EQ(flags_.Dirty, 1);
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(store_.values.value(MailPasswordKey(QStringLiteral("alerts"), login.host)),
              QStringLiteral("pa55"));
    EXPECT_TRUE(notifier_->hasPassword());

    // Nothing changed, nothing to write.
    saved = notifier_->saveServer(flags_, login, {}, writer());
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(writes_, 1);
    EXPECT_TRUE(notifier_->hasPassword()) << "an empty field keeps the password";

    // Settings that cannot be written are not saved, and say why.
    writeError_ = QStringLiteral("disk full");
    MailServer otherPort = login;
    otherPort.port = 465;
    otherPort.security = MailSecurity::Tls;
    saved = notifier_->saveServer(flags_, otherPort, {}, writer());
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.text, QStringLiteral("Mail server settings not saved: disk full"));
}

TEST_F(MailNotifierTest, WithoutASecretStoreThePasswordLastsForTheSessionAndOkSaysSo) {
    store_.present = false;
    const MailServer login{
        QStringLiteral("smtp.site.example"), 465, MailSecurity::Tls, QStringLiteral("alerts"), {}};
    const MailServerSaved saved =
        notifier_->saveServer(flags_, login, QStringLiteral("pa55"), writer());
    EXPECT_TRUE(saved.saved);
    EXPECT_TRUE(saved.sessionOnly);
    EXPECT_TRUE(saved.text.startsWith(QStringLiteral("Mail server settings saved\n")));
    EXPECT_TRUE(saved.text.contains(texts_.text(6611))) << saved.text.toStdString();
    EXPECT_TRUE(notifier_->sessionOnly());
    EXPECT_TRUE(notifier_->hasPassword());
    EXPECT_EQ(writes_, 1);
}

}  // namespace
}  // namespace talvo::monitor
