#include "common/db/Restructure.h"
#include "common/db/ShippedStructure.h"
#include "common/i18n/ConsoleText.h"
#include "common/platform/UserSettings.h"
#include "console/ui/logic/DatabaseCustomerStore.h"
#include "tests/console/ui/SessionFixture.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace talvo {
namespace {

class ConsoleSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        config::Tag_Cliente stored;
        stored.Nome = QStringLiteral("Zeta Srl");
        stored.CodiceCliente = QStringLiteral("0001");
        stored.TipoCentrale = '4';
        stored.Rel_firmware = QStringLiteral("1.2");
        config::Tag_GlobalBuffer image;
        image.Zone[0].Descrizione = QStringLiteral("Ingresso");
        store.stored[1] = {stored, image, QString()};
        stored.Nome.clear();
        stored.CodiceCliente = QStringLiteral("0002");
        store.stored[2] = {stored, image, QString()};
        session.start();
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    VirtualClock clock;
    test::MemoryCustomerStore store;
    console::ConsoleState state;
    console::ConsoleSession session{state, store, dialogs, clock};
};

console::CustomerFields Particulars(const QString& name) {
    return {name,
            QStringLiteral("Via Roma 1"),
            QStringLiteral("Pavia"),
            QStringLiteral("0382"),
            QString(),
            QStringLiteral("7"),
            QString()};
}

TEST_F(ConsoleSessionTest, StartResetsTheCustomerAndTitlesTheTree) {
    EXPECT_FALSE(session.unsavedChanges());
    EXPECT_EQ(session.cliente().SerialCli, 0);
    EXPECT_EQ(session.cliente().TipoCentrale, '3');
    EXPECT_EQ(session.tree().title(0), QStringLiteral("Talvo - 4 1.3"));
    EXPECT_EQ(session.tree().title(6), QStringLiteral("Zones"));
    EXPECT_EQ(session.windowCaption(), QStringLiteral("Talvo Console"));
    ASSERT_EQ(session.customers().size(), 2u);
    EXPECT_EQ(session.customers()[0].nome, QString()) << "ordered by name";
    EXPECT_FALSE(session.busy());
    EXPECT_FALSE(session.flags().AbortRequested);
}

// The question before leaving is the window's: the session, told to
// begin anew, does so at once.
TEST_F(ConsoleSessionTest, NewCustomerStartsFromAResetImageWithoutAsking) {
    ASSERT_TRUE(session.openCustomer(1));  // Zeta Srl
    session.working().Zone[3].TPreallarme = 9;
    ASSERT_TRUE(session.unsavedChanges());
    session.newCustomer();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_FALSE(session.unsavedChanges());
    EXPECT_NE(session.working().Zone[3].TPreallarme, 9);
    EXPECT_TRUE(session.cliente().Nome.isEmpty());
    EXPECT_EQ(session.windowCaption(), QStringLiteral("Talvo Console"));
    EXPECT_EQ(store.stored.at(1).cliente.Nome, QStringLiteral("Zeta Srl")) << "nothing stored";
}

TEST_F(ConsoleSessionTest, OpeningACustomerLoadsItAndTitlesTheWindow) {
    ASSERT_TRUE(session.openCustomer(1));  // rows by name: "", "Zeta Srl"
    EXPECT_EQ(session.cliente().Nome, QStringLiteral("Zeta Srl"));
    EXPECT_EQ(session.working().Zone[0].Descrizione, QStringLiteral("Ingresso"));
    EXPECT_FALSE(session.unsavedChanges());
    EXPECT_EQ(session.windowCaption(), QStringLiteral("Zeta Srl - Talvo Console"));
    EXPECT_EQ(session.tree().title(0), QStringLiteral("Talvo - 8/24 - 1.2"));
    EXPECT_EQ(state.settings.TipoCentrale, '4');

    ASSERT_TRUE(session.openCustomer(0));
    EXPECT_EQ(session.windowCaption(), QStringLiteral("Talvo Console")) << "empty Nome";
}

TEST_F(ConsoleSessionTest, DeleteAsksWithTheNameAndDeletesOnYes) {
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_FALSE(session.deleteCustomer(1));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              session.text(i18n::kAskDeleteCustomerText) + QStringLiteral("\nZeta Srl ?"));
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(session.customers().size(), 2u);

    dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_TRUE(session.deleteCustomer(1));
    ASSERT_EQ(session.customers().size(), 1u);
    EXPECT_EQ(store.stored.count(1), 0u);
    EXPECT_FALSE(session.openCustomerDeleted()) << "another customer than the open one";
}

// Deleting the customer that is open takes its key from the header at once:
// a later save stores a new customer, never rows under the deleted key.
TEST_F(ConsoleSessionTest, DeletingTheOpenCustomerLeavesNoKeyToStoreUnder) {
    const int deleted = 1;
    store.stored[deleted].cliente.SerialCli = deleted;
    ASSERT_TRUE(session.openCustomer(1));  // Zeta Srl
    ASSERT_EQ(session.cliente().SerialCli, deleted);
    dialogs.answerNext(DialogAnswer::Yes);
    ASSERT_TRUE(session.deleteCustomer(1));
    EXPECT_TRUE(session.openCustomerDeleted());
    EXPECT_EQ(session.cliente().SerialCli, 0);
    EXPECT_EQ(store.stored.count(deleted), 0u);
    session.newCustomer();
    EXPECT_FALSE(session.openCustomerDeleted());
}

// With a damaged configuration table the customer is stored only in part:
// the session keeps its unsaved mark, so the question still protects it.
TEST(ConsoleSessionOnADatabase, APartlyFailedSaveKeepsTheUnsavedMark) {
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    test::LoadEnglishState(state, dialogs);
    const QString data = folder.file(QStringLiteral("DATA"));
    db::InstallShippedStructure(data, test::ResourcesFolder());
    ASSERT_TRUE(
        db::RestructureDatabase(data, data, false, nullptr, false, {dialogs, nullptr, false})
            .completed);
    VirtualClock clock;
    console::DatabaseCustomerStore store(
        data, dialogs, [&state](int n) { return state.texts.lookupText(n); }, state.modelNames,
        clock);
    console::ConsoleSession session{state, store, dialogs, clock};
    session.start();

    for (const bool damaged : {true, false}) {
        if (damaged) {
            folder.write(QStringLiteral("DATA/Talvo/Zone.DB"), "damaged");
        } else {  // repaired: the next save, an overwrite, goes through
            QFile::remove(folder.file(QStringLiteral("DATA/Talvo/Zone.DB")));
            ASSERT_TRUE(db::RestructureDatabase(data, data, false, nullptr, false,
                                                {dialogs, nullptr, false})
                            .completed);
        }
        session.working().Zone[0].Descrizione = QStringLiteral("Magazzino");
        console::CustomerFields typed = Particulars(QStringLiteral("Alfa"));
        EXPECT_EQ(session.storeCustomer(typed), damaged ? console::CustomerFormOutcome::NotSaved
                                                        : console::CustomerFormOutcome::Saved);
        EXPECT_EQ(session.unsavedChanges(), damaged);
        EXPECT_EQ(session.customers().size(), damaged ? 0U : 1U);
    }
}

// The customer form's OK goes straight to the session: only a store that
// happened makes the working image the reference and lists and titles anew.
TEST_F(ConsoleSessionTest, OnlyAStoredCustomerBecomesTheReferenceAndIsListed) {
    struct Case {
        const char* name;
        bool refuse;
        console::CustomerFormOutcome outcome;
    };
    for (const Case& c : {Case{"", false, console::CustomerFormOutcome::EmptyName},
                          Case{"Alfa", true, console::CustomerFormOutcome::NotSaved},
                          Case{"Alfa", false, console::CustomerFormOutcome::Saved}}) {
        SCOPED_TRACE(std::string(c.name) + (c.refuse ? ", refused" : ""));
        const bool saved = c.outcome == console::CustomerFormOutcome::Saved;
        session.working().Uscite.TempoRitardo = 77;
        session.cliente().TipoCentrale = '4';  // the panel found by a read
        state.settings.TipoCentrale = '3';
        store.refuseSaves = c.refuse;
        console::CustomerFields typed = Particulars(QString::fromLatin1(c.name));
        EXPECT_EQ(session.storeCustomer(typed), c.outcome);
        EXPECT_EQ(typed.codiceCliente,
                  saved || c.refuse ? QStringLiteral("0007") : QStringLiteral("7"));
        EXPECT_EQ(session.unsavedChanges(), !saved);
        EXPECT_EQ(session.customers().size(), saved ? 3U : 2U);
        EXPECT_EQ(store.stored.size(), saved ? 3U : 2U);
        EXPECT_EQ(state.settings.TipoCentrale, saved ? '4' : '3');
        EXPECT_EQ(session.tree().title(0),
                  saved ? QStringLiteral("Talvo - 8/24 - 1.3") : QStringLiteral("Talvo - 4 1.3"));
    }
    EXPECT_EQ(session.windowCaption(), QStringLiteral("Alfa - Talvo Console"));
    EXPECT_EQ(store.stored.at(session.cliente().SerialCli).image.Uscite.TempoRitardo, 77);
    EXPECT_EQ(store.stored.at(session.cliente().SerialCli).cliente.Comune, QStringLiteral("Pavia"));
}

TEST_F(ConsoleSessionTest, ChangingTheLanguageGoesThroughTheChooserBuffer) {
    QByteArray passed;
    QString caption;
    session.changeLanguage(
        [&](const char* ini, char* buffer, const char* title) {
            EXPECT_STREQ(ini, "ZANDOR8.INI");
            passed = QByteArray(buffer);
            caption = QString::fromUtf8(title);
            std::strcpy(buffer, "  Italiano ");
        },
        QStringLiteral("&Languages..."));
    EXPECT_EQ(passed.size(), 255);
    EXPECT_TRUE(passed.startsWith("English   "));
    EXPECT_EQ(caption, QStringLiteral("Languages"));
    EXPECT_EQ(state.settings.Language, QStringLiteral("Italiano"));
    EXPECT_EQ(session.tree().title(6), QStringLiteral("Zone"));
    const IniFile saved = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    EXPECT_EQ(saved.readString(QStringLiteral("Miscellaneous"), QStringLiteral("Language")),
              QStringLiteral("Italiano"));
}

TEST_F(ConsoleSessionTest, AChooserThatChangesNothingReloadsTheCurrentLanguage) {
    session.changeLanguage([](const char*, char*, const char*) {}, QStringLiteral("Languages"));
    EXPECT_EQ(state.settings.Language, QStringLiteral("English"));
    EXPECT_EQ(session.tree().title(6), QStringLiteral("Zones"));
}

class ScriptedTransfer final : public console::ConfigTransfer {
public:
    bool run(transfer::TransferMode mode, transfer::SectionSet sections,
             const transfer::PanelStep& /*then*/ = {}) override {
        modes.push_back(mode);
        moved.push_back(sections);
        idleDuringRun = idle ? *idle : true;
        return succeed;
    }
    bool readEventLog() override {
        ++logReads;
        idleDuringRun = idle ? *idle : true;
        return succeed;
    }
    int logReads = 0;
    bool succeed = true;
    const bool* idle = nullptr;
    bool idleDuringRun = true;
    std::vector<transfer::TransferMode> modes;
    std::vector<transfer::SectionSet> moved;
};

TEST_F(ConsoleSessionTest, MarksStayAfterAFailedTransferAndGoAfterASuccessfulOne) {
    ScriptedTransfer transfer;
    transfer.idle = &session.flags().TransferIdle;
    struct Case {
        bool whole;
        bool succeed;
        bool zonesMarkedAfter;
        bool rootMarkedAfter;
    };
    for (const Case& c : {Case{false, false, true, false}, Case{false, true, false, false},
                          Case{true, false, true, false}, Case{true, true, false, false}}) {
        session.tree().setMarked(6, true);
        transfer.succeed = c.succeed;
        EXPECT_EQ(session.transfer(transfer::TransferMode::Read, transfer, c.whole), c.succeed);
        EXPECT_EQ(session.tree().marked(6), c.zonesMarkedAfter);
        EXPECT_EQ(session.tree().marked(0), c.rootMarkedAfter);
        EXPECT_FALSE(transfer.idleDuringRun);
        EXPECT_TRUE(session.flags().TransferIdle);
        EXPECT_TRUE(transfer.moved.back() ==
                    (c.whole ? transfer::SectionSet::all()
                             : transfer::SectionSet{transfer::Section::Zones}));
    }
}

TEST_F(ConsoleSessionTest, OnlyOnePanelOperationRunsAtATime) {
    ScriptedTransfer inner;
    inner.idle = &session.flags().TransferIdle;
    std::vector<bool> told;
    session.setBusyObserver([&told](bool busy) { told.push_back(busy); });
    EXPECT_TRUE(session.runPanelOperation([&] {
        EXPECT_TRUE(session.busy());
        EXPECT_FALSE(session.transfer(transfer::TransferMode::Send, inner, true));
        EXPECT_FALSE(session.transferSections(transfer::TransferMode::Read, inner,
                                              transfer::SectionSet{transfer::Section::Zones}));
        EXPECT_FALSE(session.runPanelOperation([] { return true; }));
        EXPECT_FALSE(session.readEventLog(inner));
        return true;
    }));
    EXPECT_TRUE(inner.modes.empty());
    EXPECT_EQ(inner.logReads, 0);
    EXPECT_FALSE(session.tree().marked(0)) << "a refused whole transfer marks nothing";
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // A failure thrown out of an operation leaves the session idle.
    EXPECT_THROW(static_cast<void>(session.runPanelOperation(
                     []() -> bool { throw std::runtime_error("line lost"); })),
                 std::runtime_error);
    EXPECT_FALSE(session.busy());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));

    // A page's own transfer runs once the link is free.
    EXPECT_TRUE(session.transferSections(transfer::TransferMode::Read, inner,
                                         transfer::SectionSet{transfer::Section::Zones}));
    ASSERT_EQ(inner.moved.size(), 1u);
    EXPECT_FALSE(inner.idleDuringRun) << "busy while the page's transfer runs";

    inner.idleDuringRun = true;
    EXPECT_TRUE(session.readEventLog(inner));
    EXPECT_EQ(inner.logReads, 1);
    EXPECT_FALSE(inner.idleDuringRun) << "busy while the log is read";
}

}  // namespace
}  // namespace talvo
