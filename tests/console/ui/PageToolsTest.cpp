// The Read / Send / Help tool bar every editor page opens with, and the
// editors' number boxes.

#include "common/i18n/ConsoleText.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PageOperation.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/ZoneEditor.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QWidget>

#include <functional>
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

// Digits typed into the editors' number boxes reach the image, as the
// arrows' steps do.

// Types `digits` over what the box holds, then presses Enter.
void Type(QSpinBox* box, const QString& digits) {
    box->findChild<QLineEdit*>()->selectAll();
    for (const QChar digit : digits) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier,
                        QString(digit));
        QApplication::sendEvent(box, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
}

using NumberBoxTest = test::EditorFixture;

TEST_F(NumberBoxTest, TypedDigitsAreTakenAndShownAsStored) {
    struct Case {
        const char* page;
        const char* box;
        const char* typed;
        int shown;
        std::function<int(const config::Tag_GlobalBuffer&)> stored;
        int expected;
    };
    const Case cases[] = {
        {"panel", "SpinEdit3", "12", 12,
         [](const config::Tag_GlobalBuffer& i) { return int{i.Centrale.Riarmo_Spegnimento}; }, 12},
        {"panel", "SpinEdit3", "99", 9,  // a digit that passes the limit (15) is refused
         [](const config::Tag_GlobalBuffer& i) { return int{i.Centrale.Riarmo_Spegnimento}; }, 9},
        {"panel", "SpinEdit1", "47", 45,  // kept in units of 5 s
         [](const config::Tag_GlobalBuffer& i) { return int{i.Centrale.Finestra_Allarme}; }, 9},
        {"panel", "SpinEdit5", "250", 250,
         [](const config::Tag_GlobalBuffer& i) { return int{i.Centrale.Rit_Avviso}; }, 250},
        {"zones", "spTePre", "95", 95,
         [](const config::Tag_GlobalBuffer& i) { return int{i.Zone[0].TPreallarme}; }, 19},
        {"outputs", "SpinEdit1", "600", 600,
         [](const config::Tag_GlobalBuffer& i) { return int{i.Uscite.TempoRitardo}; }, 120},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromLatin1(c.page);
        std::unique_ptr<QWidget> editor;
        if (page == QLatin1String("panel"))
            editor = std::make_unique<console::PanelSettingsEditor>(image, cliente, englishTexts(),
                                                                    dialogs, clock);
        else if (page == QLatin1String("zones"))
            editor = std::make_unique<console::ZoneEditor>(image, cliente, false, englishTexts(),
                                                           dialogs);
        else
            editor = std::make_unique<console::OutputEditor>(image, cliente, false, englishTexts(),
                                                             dialogs);
        editor->show();
        auto* box = editor->findChild<QSpinBox*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.page << " " << c.box;
        Type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->value(), c.shown) << c.page << " " << c.box << " " << c.typed;
        EXPECT_EQ(c.stored(image), c.expected) << c.page << " " << c.box << " " << c.typed;
    }
}

}  // namespace
}  // namespace talvo
