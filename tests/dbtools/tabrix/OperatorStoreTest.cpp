#include "tests/dbtools/tabrix/OperatorFixture.h"

namespace talvo::test {
namespace {

using tabrix::OperatorRights;
using tabrix::TabrixText;

using OperatorStoreTest = OperatorFixture;

struct LoginCase {
    const char* name;
    const char* password;
    bool loggedIn;
    std::optional<TabrixText> refusal;
};

TEST_F(OperatorStoreTest, LoginFollowsNameCasePasswordAndStoredForm) {
    add(QStringLiteral("master"), QStringLiteral("TALVO"), {255, 255, 255});
    add(QStringLiteral("anna"), QString(), {0, 3, 0});
    addStored(QStringLiteral("broken"), QStringLiteral("not hex at all!!"), {0, 3, 0});
    addStored(QStringLiteral("short"), QStringLiteral("5C5C"), {0, 3, 0});
    const LoginCase cases[] = {
        {"master", "TALVO", true, std::nullopt},
        {"Master", "TALVO", false, TabrixText::UnknownOperator},
        {"MASTER", "TALVO", false, TabrixText::UnknownOperator},
        {"master", "talvo", false, TabrixText::WrongPassword},
        {"master", "", false, TabrixText::WrongPassword},
        {"nobody", "", false, TabrixText::UnknownOperator},
        {"anna", "", true, std::nullopt},
        {"anna", "x", false, TabrixText::WrongPassword},
        // A stored form that does not decode never reads as the empty password.
        {"broken", "", false, TabrixText::WrongPassword},
        {"short", "", false, TabrixText::WrongPassword},
    };
    for (const LoginCase& c : cases) {
        const tabrix::LoginOutcome outcome =
            store.login(QString::fromLatin1(c.name), QString::fromLatin1(c.password));
        EXPECT_EQ(outcome.grant.loggedIn, c.loggedIn) << c.name << "/" << c.password;
        EXPECT_EQ(outcome.refusal, c.refusal) << c.name << "/" << c.password;
    }
}

TEST_F(OperatorStoreTest, LoginGrantsTheOperatorControlPair) {
    add(QStringLiteral("reader"), QStringLiteral("R1"), {255, 0x01, 255});
    add(QStringLiteral("writer"), QStringLiteral("W1"), {0, 0x02 | 0x80, 0});
    const tabrix::LoginGrant reader =
        store.login(QStringLiteral("reader"), QStringLiteral("R1")).grant;
    EXPECT_TRUE(reader.mayRead);
    EXPECT_FALSE(reader.mayWrite);
    const tabrix::LoginGrant writer =
        store.login(QStringLiteral("writer"), QStringLiteral("W1")).grant;
    EXPECT_FALSE(writer.mayRead);
    EXPECT_TRUE(writer.mayWrite);
}

// The boxes captioned "Operator management: read/write" (Accesso2 bits 2
// and 3) grant what the operator-control pair grants.
TEST_F(OperatorStoreTest, LoginGrantsTheOperatorManagementBoxesAsWell) {
    struct Case {
        int accesso2;
        bool mayRead;
        bool mayWrite;
    };
    const Case cases[] = {{0x00, false, false}, {0x01, true, false}, {0x02, false, true},
                          {0x04, true, false},  {0x08, false, true}, {0x0C, true, true},
                          {0xF0, false, false}};
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("op%1").arg(++n);
        add(name, QStringLiteral("pw"), {0, c.accesso2, 0});
        const tabrix::LoginGrant grant = store.login(name, QStringLiteral("pw")).grant;
        EXPECT_TRUE(grant.loggedIn) << c.accesso2;
        EXPECT_EQ(grant.mayRead, c.mayRead) << c.accesso2;
        EXPECT_EQ(grant.mayWrite, c.mayWrite) << c.accesso2;
    }
}

TEST_F(OperatorStoreTest, PasswordsOfEveryLengthSurviveTheStoredForm) {
    for (const QString& password : {QStringLiteral("ABCDefgh"), QStringLiteral("a1"), QString()}) {
        const QString name = QStringLiteral("op") + QString::number(password.size());
        add(name, password, {});
        const std::optional<tabrix::StoredOperator> stored = store.find(name);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->storedPassword.size(), 16);
        EXPECT_EQ(stored->password(), password);
        EXPECT_TRUE(store.login(name, password).grant.loggedIn);
    }
}

TEST_F(OperatorStoreTest, RemoveBindsTheNameSoAnOperatorNamedLikeTheColumnGoesAlone) {
    add(QStringLiteral("Utente"), QString(), {});
    add(QStringLiteral("bob"), QString(), {});
    add(QStringLiteral("master"), QString(), {});
    EXPECT_EQ(store.remove(QStringLiteral("Utente")), 1);
    EXPECT_EQ(store.names(), (QStringList{QStringLiteral("bob"), QStringLiteral("master")}));
    EXPECT_EQ(store.remove(QStringLiteral("  bob ")), 1);
    EXPECT_EQ(store.names(), QStringList{QStringLiteral("master")});
}

}  // namespace
}  // namespace talvo::test
