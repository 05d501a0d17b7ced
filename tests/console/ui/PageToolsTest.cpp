// The Read / Send / Help tool bar every editor page opens with.

#include "common/i18n/ConsoleText.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PageOperation.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/ZoneEditor.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

#include <memory>

namespace talvo {
namespace {

struct ToolsCase {
    const char* name;
    bool linked;
    bool help;
    friend void PrintTo(const ToolsCase& c, std::ostream* out) { *out << c.name; }
};

class PageToolsTest : public test::EditorFixture,
                      public ::testing::WithParamInterface<ToolsCase> {};

TEST_P(PageToolsTest, ThreeButtonsInOrderEachRunningItsOwnWork) {
    QWidget page;
    int reads = 0;
    int sends = 0;
    int helps = 0;
    console::PageToolActions actions;
    actions.linked = GetParam().linked;
    actions.read = [&reads] { ++reads; };
    actions.send = [&sends] { ++sends; };
    if (GetParam().help) actions.help = [&helps] { ++helps; };
    const console::PageTools tools =
        console::AddPageTools(page, QStringLiteral("tbTest"), englishTexts(), std::move(actions));

    ASSERT_NE(tools.bar, nullptr);
    EXPECT_EQ(tools.bar->parent(), &page);
    EXPECT_EQ(tools.bar->objectName(), QStringLiteral("tbTest"));
    EXPECT_EQ(tools.bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(tools.bar->actions(), (QList<QAction*>{tools.read, tools.send, tools.help}));
    EXPECT_EQ(tools.read->text(), englishTexts().lookupText(i18n::kReadText));
    EXPECT_EQ(tools.send->text(), englishTexts().lookupText(i18n::kSendText));
    EXPECT_EQ(tools.help->text(), englishTexts().lookupText(i18n::kHelpText));
    EXPECT_EQ(tools.read->isEnabled(), GetParam().linked);
    EXPECT_EQ(tools.send->isEnabled(), GetParam().linked);
    EXPECT_EQ(tools.help->isEnabled(), GetParam().help);

    tools.send->trigger();
    EXPECT_EQ(std::tuple(reads, sends, helps), std::tuple(0, GetParam().linked ? 1 : 0, 0));
    tools.read->trigger();
    tools.help->trigger();
    const int linkedRuns = GetParam().linked ? 1 : 0;
    EXPECT_EQ(std::tuple(reads, sends, helps),
              std::tuple(linkedRuns, linkedRuns, GetParam().help ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, PageToolsTest,
                         ::testing::Values(ToolsCase{"LinkedWithHelp", true, true},
                                           ToolsCase{"LinkedNoHelp", true, false},
                                           ToolsCase{"NoLinkWithHelp", false, true},
                                           ToolsCase{"NoLinkNoHelp", false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every editor page carries the bar under its own name, enabled by what it
// was given.
class EditorPageToolsTest : public test::EditorFixture {
protected:
    struct Built {
        std::unique_ptr<QWidget> page;
        QAction* read;
        QAction* send;
        QAction* help;
    };

    template <typename Page>
    static Built Take(Page* page) {
        return {std::unique_ptr<QWidget>(page), page->readAction(), page->sendAction(),
                page->helpAction()};
    }

    // Every page, with a link and help or without either.
    std::vector<std::pair<QString, Built>> pages(bool given) {
        const auto& texts = englishTexts();
        const console::SectionTransfer sections =
            given ? throughSession(transfer) : console::SectionTransfer{};
        console::PanelRun run;
        if (given)
            run = [this](transfer::TransferMode mode, transfer::SectionSet set,
                         const transfer::PanelStep& then) {
                return session.transferSections(mode, transfer, set, then);
            };
        std::function<void()> help;
        if (given) help = [this] { ++helps; };
        std::vector<std::pair<QString, Built>> built;
        built.emplace_back(QStringLiteral("tbCentrale"),
                           Take(new console::PanelSettingsEditor(image, cliente, texts, dialogs,
                                                                 clock, sections, help)));
        built.emplace_back(
            QStringLiteral("tbZone"),
            Take(new console::ZoneEditor(image, cliente, false, texts, dialogs, run, help)));
        built.emplace_back(
            QStringLiteral("tbUscite"),
            Take(new console::OutputEditor(image, cliente, false, texts, dialogs, sections, help)));
        built.emplace_back(QStringLiteral("tbEstinzione"),
                           Take(new console::ExtinguishingEditor(image, cliente, false, texts,
                                                                 dialogs, sections, help)));
        built.emplace_back(
            QStringLiteral("tbDispositivi"),
            Take(new console::DeviceListEditor(console::DeviceList::PowerStations, image, cliente,
                                               texts, dialogs, sections, help)));
        return built;
    }

    test::FakeTransfer transfer;
    int helps = 0;
};

TEST_F(EditorPageToolsTest, EveryPageHasTheBarEnabledByWhatItWasGiven) {
    for (const bool given : {true, false}) {
        for (auto& [name, built] : pages(given)) {
            SCOPED_TRACE(name.toStdString() + (given ? " given" : " bare"));
            auto* bar = built.page->findChild<QToolBar*>(name);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->actions(), (QList<QAction*>{built.read, built.send, built.help}));
            EXPECT_EQ(built.read->text(), englishTexts().lookupText(i18n::kReadText));
            EXPECT_EQ(built.help->text(), englishTexts().lookupText(i18n::kHelpText));
            EXPECT_EQ(built.read->isEnabled(), given);
            EXPECT_EQ(built.send->isEnabled(), given);
            EXPECT_EQ(built.help->isEnabled(), given);
            const int before = helps;
            built.help->trigger();
            EXPECT_EQ(helps, before + (given ? 1 : 0));
        }
    }
}

}  // namespace
}  // namespace talvo
