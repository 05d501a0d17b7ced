#include "monitor/mail/MailMessage.h"
#include "monitor/mail/MailRetry.h"
#include "tests/monitor/mail/LocalSmtpServer.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace talvo::monitor {
namespace {

using namespace std::chrono_literals;

// Decodes RFC 2047 words back, to check the round trip.
QString DecodeHeader(const QByteArray& value) {
    QByteArray unfolded = value;
    unfolded.replace("\r\n ", "");
    if (!unfolded.startsWith("=?")) return QString::fromLatin1(unfolded);
    QByteArray bytes;
    qsizetype at = 0;
    while ((at = unfolded.indexOf("=?UTF-8?B?", at)) >= 0) {
        const qsizetype end = unfolded.indexOf("?=", at + 10);
        bytes += QByteArray::fromBase64(unfolded.mid(at + 10, end - at - 10));
        at = end + 2;
    }
    return QString::fromUtf8(bytes);
}

struct HeaderCase {
    const char* name;
    QString text;
    bool encoded;
};

class HeaderEncoding : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderEncoding, PlainAsciiStaysAndTheRestBecomesUtf8Words) {
    const HeaderCase& c = GetParam();
    const QByteArray value = EncodeHeaderText(c.text);
    EXPECT_EQ(value.startsWith("=?UTF-8?B?"), c.encoded) << value.toStdString();
    EXPECT_EQ(DecodeHeader(value), c.text);
    for (const QByteArray& line : value.split('\n')) {
        EXPECT_LE(line.size(), 76) << "folded lines stay short";
        for (const char ch : line)
            EXPECT_TRUE(ch == '\r' || (ch >= 0x20 && ch < 0x7F)) << "only printable ASCII travels";
    }
    for (const QByteArray& word : value.split(' '))
        EXPECT_LE(word.trimmed().size(), 75) << "an encoded word is at most 75 characters";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderEncoding,
    ::testing::Values(
        HeaderCase{"Ascii", QStringLiteral("Warehouse north"), false},
        HeaderCase{"Accents", QStringLiteral("Magazzino più a nord"), true},
        HeaderCase{"LooksEncodedAlready", QStringLiteral("=?UTF-8?B?x?="), true},
        HeaderCase{"Tab", QStringLiteral("a\tb"), true},
        // Long enough for several words, with multi-byte characters across
        // every possible split point.
        HeaderCase{"LongMultiByte", QString(40, QChar(0x00E8)) + QString(30, QChar(0x20AC)), true},
        HeaderCase{"Emoji", QString::fromUtf8("Allarme \xF0\x9F\x94\xA5 zona 3"), true}),
    [](const auto& param) { return std::string(param.param.name); });

struct AddressCase {
    const char* address;
    bool valid;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OneBareAddressOnly) {
    EXPECT_EQ(IsMailAddress(QString::fromUtf8(GetParam().address)), GetParam().valid)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Addresses,
    ::testing::Values(AddressCase{"alerts@example.org", true},
                      AddressCase{"first.last+tag@mail.example-site.it", true},
                      AddressCase{"a@localhost", true}, AddressCase{"", false},
                      AddressCase{"no-at.example.org", false}, AddressCase{"a@b@c.org", false},
                      AddressCase{"a@example.org\r\nRCPT TO:<x@evil.org>", false},
                      AddressCase{"a@example.org\n", false}, AddressCase{"a@ex ample.org", false},
                      AddressCase{"Name <a@example.org>", false},
                      AddressCase{"a@example.org, b@example.org", false},
                      AddressCase{"a@example.org>", false}, AddressCase{".a@example.org", false},
                      AddressCase{"a..b@example.org", false}, AddressCase{"a@-example.org", false},
                      AddressCase{"a@example..org", false}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(MailMessage, LineBreaksInSubjectOrNameAreRefusedBeforeAnyConnection) {
    MailMessage message{QStringLiteral("monitor@example.org"),
                        QStringLiteral("Talvo"),
                        QStringLiteral("guard@example.org"),
                        QStringLiteral("Warehouse"),
                        {}};
    EXPECT_EQ(CheckMessage(message), MailProblem::None);
    for (const QString& injected : {QStringLiteral("Warehouse\r\nBcc: x@evil.org"),
                                    QStringLiteral("Warehouse\nX: y"), QStringLiteral("a\rb")}) {
        MailMessage withSubject = message;
        withSubject.subject = injected;
        EXPECT_EQ(CheckMessage(withSubject), MailProblem::LineBreak);
        MailMessage withName = message;
        withName.fromName = injected;
        EXPECT_EQ(CheckMessage(withName), MailProblem::LineBreak);
    }
    MailMessage badTo = message;
    badTo.to = QStringLiteral("guard@example.org\r\nDATA");
    EXPECT_EQ(CheckMessage(badTo), MailProblem::BadRecipient);
    MailMessage badFrom = message;
    badFrom.from = QStringLiteral("monitor@example.org\n");
    EXPECT_EQ(CheckMessage(badFrom), MailProblem::BadSender);
}

TEST(MailMessage, ServerChecks) {
    const auto check = [](QString host, int port, MailSecurity security, QString user) {
        return CheckServer({std::move(host), port, security, std::move(user), {}});
    };
    EXPECT_EQ(check("mail.example.org", 25, MailSecurity::None, {}), MailProblem::None);
    EXPECT_EQ(check("127.0.0.1", 587, MailSecurity::StartTls, "u"), MailProblem::None);
    EXPECT_EQ(check("[::1]", 465, MailSecurity::Tls, "u"), MailProblem::None);
    EXPECT_EQ(check("mail.example.org/x", 25, MailSecurity::None, {}), MailProblem::BadServerName);
    EXPECT_EQ(check("user@mail.example.org", 25, MailSecurity::None, {}),
              MailProblem::BadServerName);
    EXPECT_EQ(check("mail.example.org:25", 25, MailSecurity::None, {}), MailProblem::BadServerName);
    EXPECT_EQ(check("", 25, MailSecurity::None, {}), MailProblem::BadServerName);
    EXPECT_EQ(check("mail.example.org", 0, MailSecurity::None, {}), MailProblem::BadPort);
    EXPECT_EQ(check("mail.example.org", 25, MailSecurity::None, "u"), MailProblem::PasswordInClear);
    EXPECT_EQ(check("mail.example.org", 25, MailSecurity::Tls, "u\r\nQUIT"),
              MailProblem::LineBreak);
}

TEST(MailMessage, ComposedMailCarriesEncodedHeadersAndTheBodyInBase64) {
    const MailMessage message{QStringLiteral("monitor@site.example"),
                              QStringLiteral("Centrale è"),
                              QStringLiteral("guard@example.org"),
                              QStringLiteral("Magazzino più"),
                              {QStringLiteral("Allarme zona 2:"), QStringLiteral("."),
                               QStringLiteral("Chiamare i vigili del fuoco")}};
    const QDateTime date(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone(3600));
    const QByteArray mail = ComposeMail(message, date, QStringLiteral("abc"));
    EXPECT_EQ(test::MailHeader(mail, "Date"), QByteArray("Wed, 04 Mar 2026 05:06:07 +0100"));
    EXPECT_EQ(test::MailHeader(mail, "To"), QByteArray("guard@example.org"));
    EXPECT_EQ(DecodeHeader(test::MailHeader(mail, "Subject")), message.subject);
    const QByteArray from = test::MailHeader(mail, "From");
    EXPECT_TRUE(from.endsWith(" <monitor@site.example>")) << from.toStdString();
    EXPECT_EQ(DecodeHeader(from.left(from.indexOf(" <"))), message.fromName);
    EXPECT_EQ(test::MailHeader(mail, "Message-ID"), QByteArray("<abc@site.example>"));
    EXPECT_EQ(test::MailHeader(mail, "Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    EXPECT_EQ(test::MailBodyText(mail), message.body.join(QStringLiteral("\r\n")) + "\r\n");
    // Every line ends in CRLF and none is long.
    for (const QByteArray& line : mail.split('\n').mid(0, mail.count('\n'))) {
        EXPECT_TRUE(line.endsWith('\r'));
        EXPECT_LE(line.size(), 78);
    }
}

// Every header line of a composed mail, without its CRLF.
QByteArrayList HeaderLines(const QByteArray& mail) {
    QByteArrayList lines = mail.left(mail.indexOf("\r\n\r\n")).split('\n');
    for (QByteArray& line : lines) line = line.chopped(line.endsWith('\r') ? 1 : 0);
    return lines;
}

struct LongHeaderCase {
    const char* name;
    QString subject;
    QString fromName;
    bool plain;  // the subject travels as it is, folded at its spaces
};

class LongHeaders : public ::testing::TestWithParam<LongHeaderCase> {};

TEST_P(LongHeaders, NoHeaderLinePassesTheLimitAndTheTextComesBackWhole) {
    const LongHeaderCase& c = GetParam();
    const MailMessage message{QStringLiteral("monitor@example.org"),
                              c.fromName,
                              QStringLiteral("guard@example.org"),
                              c.subject,
                              {QStringLiteral("x")}};
    const QByteArray mail =
        ComposeMail(message, QDateTime(QDate(2026, 12, 13), QTime(10, 0)), QStringLiteral("id"));
    for (const QByteArray& line : HeaderLines(mail)) {
        EXPECT_LE(line.size(), 998) << line.left(40).toStdString();
        if (c.plain) {
            EXPECT_LE(line.size(), 78) << line.toStdString();
        }
        EXPECT_FALSE(line.trimmed().isEmpty()) << "no line of blanks only";
    }
    const QByteArray subject = test::MailHeader(mail, "Subject");
    EXPECT_EQ(!subject.startsWith("=?"), c.plain);
    EXPECT_EQ(DecodeHeader(subject), c.subject);
    if (!c.fromName.isEmpty()) {
        const QByteArray from = test::MailHeader(mail, "From");
        EXPECT_EQ(DecodeHeader(from.left(from.indexOf(" <"))), c.fromName);
    }
}

QString Words(int count, const QString& word) {
    QStringList words;
    for (int i = 0; i < count; ++i) words << word.arg(i);
    return words.join(QLatin1Char(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongHeaders,
    ::testing::Values(
        // 1200 characters of plain ASCII: folded at the spaces.
        LongHeaderCase{"AsciiWords", Words(200, QStringLiteral("Zone%1 ab")).left(1200), {}, true},
        // Several blanks in a row stay where they were.
        LongHeaderCase{"Blanks", Words(60, QStringLiteral("alarm  %1   zone")), {}, true},
        // One word longer than any line may be: encoded words carry it.
        LongHeaderCase{"OneLongWord", QString(1200, QLatin1Char('A')), {}, false},
        LongHeaderCase{"Accents", Words(150, QStringLiteral("più%1")), {}, false},
        LongHeaderCase{"LongSenderName", QStringLiteral("Warehouse"),
                       Words(120, QStringLiteral("Centrale%1")), true}),
    [](const auto& param) { return std::string(param.param.name); });

struct RetryCase {
    SendOutcome outcome;
    int attemptsMade;
    std::optional<std::chrono::milliseconds> delay;
};

class RetryPolicy : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryPolicy, TransientFailuresWaitLongerEachTimeThenGiveUp) {
    EXPECT_EQ(MailRetryDelay(GetParam().outcome, GetParam().attemptsMade), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryPolicy,
                         ::testing::Values(RetryCase{SendOutcome::Transient, 1, 5s},
                                           RetryCase{SendOutcome::Transient, 2, 30s},
                                           RetryCase{SendOutcome::Transient, 3, 120s},
                                           RetryCase{SendOutcome::Transient, 4, std::nullopt},
                                           RetryCase{SendOutcome::Permanent, 1, std::nullopt},
                                           RetryCase{SendOutcome::Sent, 1, std::nullopt}));

}  // namespace
}  // namespace talvo::monitor
