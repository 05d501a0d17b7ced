// The demo installation's 8/24-zone customers, stored from the shipped
// resources/demo files the way talvo-demo-seed stores them, opened in the
// main window: every node of the tree opens its page, and showing them all
// changes nothing.

#include "common/config/ConfigJson.h"
#include "common/panel/PanelModel.h"
#include "console/ui/ConsoleWiring.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/RegisterPage.h"
#include "console/ui/SplashPage.h"
#include "console/ui/ZoneEditor.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/DataFolder.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

namespace talvo {
namespace {

// The page class each node opens on the 8/24-zone model.
bool OpensItsPage(int position, QWidget* page) {
    switch (position) {
        case 2:
        case 4:
        case 5:
            return qobject_cast<console::DeviceListEditor*>(page) != nullptr;
        case 3:
            return qobject_cast<console::ExtinguishingEditor*>(page) != nullptr;
        case 6:
            return qobject_cast<console::ZoneEditor*>(page) != nullptr;
        case 7:
            return qobject_cast<console::OutputEditor*>(page) != nullptr;
        case 8:
            return qobject_cast<console::PanelSettingsEditor*>(page) != nullptr;
        case 9:
            return qobject_cast<console::EventLogPage*>(page) != nullptr;
        case 11:
            return qobject_cast<console::RegisterPage*>(page) != nullptr &&
                   page->objectName() == QStringLiteral("TfrmIspezioni");
        case 12:
            return qobject_cast<console::RegisterPage*>(page) != nullptr &&
                   page->objectName() == QStringLiteral("TfrmOccasionale");
        default:
            return qobject_cast<console::SplashPage*>(page) != nullptr;
    }
}

class DemoPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        state.settings.DataPath = folder.file(QStringLiteral("Data"));
        const QString failure = test::MakeCurrentDataFolder(state.settings.DataPath, dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        wiring = std::make_unique<console::ConsoleWiring>(state, dialogs, clock, port);

        const QDir demo(test::ResourcesFolder() + QStringLiteral("/demo/customers"));
        for (const QString& file : demo.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            config::Tag_Cliente cliente;
            config::Tag_GlobalBuffer image;
            config::ConfigJsonError error;
            ASSERT_TRUE(config::ReadConfigJsonFile(
                demo.filePath(file), wiring->session.resetSources(), cliente, image, &error))
                << file.toStdString() << ": " << error.message().toStdString();
            if (cliente.TipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
                continue;
            cliente.SerialCli = 0;
            ASSERT_TRUE(wiring->store.saveCustomer(QString(), cliente, image));
            demoCustomers.push_back({cliente.Nome, image.Zone[0].Descrizione});
        }
        wiring->session.listCustomers(console::CustomerOrder::Nome);
        window = &wiring->makeWindow();
        window->show();
        QApplication::processEvents();
    }

    struct DemoCustomer {
        QString name;
        QString firstZone;
    };

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    VirtualClock clock;
    link::TComm port;
    std::unique_ptr<console::ConsoleWiring> wiring;
    console::MainWindow* window = nullptr;
    std::vector<DemoCustomer> demoCustomers;
};

TEST_F(DemoPagesTest, EveryNodeOfTheEightTwentyFourCustomersOpensItsPage) {
    ASSERT_FALSE(demoCustomers.empty()) << "the demo holds an 8/24-zone customer";
    for (const DemoCustomer& customer : demoCustomers) {
        SCOPED_TRACE(customer.name.toStdString());
        QTreeWidget* list = window->customerList();
        const auto found = list->findItems(customer.name, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        window->run(console::Command::OpenCustomer);
        ASSERT_EQ(wiring->session.cliente().Nome, customer.name);
        dialogs.clear();

        for (int position = 0; position < console::kPageNodeCount; ++position) {
            SCOPED_TRACE(position);
            window->pageTree()->setCurrentItem(window->nodeItem(position));
            QApplication::processEvents();
            EXPECT_EQ(window->shownPosition(), position);
            QWidget* page = window->currentPage();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(OpensItsPage(position, page)) << page->metaObject()->className();
            if (auto* zones = qobject_cast<console::ZoneEditor*>(page)) {
                EXPECT_EQ(zones->grid()->rowCount(), 24);
                EXPECT_EQ(zones->grid()->item(0, 2)->text(), customer.firstZone);
            }
        }
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
        EXPECT_FALSE(wiring->session.unsavedChanges()) << "showing the pages changed nothing";
        window->run(console::Command::NewCustomer);  // back to the list
    }
}

}  // namespace
}  // namespace talvo
