#include "common/i18n/ConsoleText.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/logic/DeviceListLogic.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::DeviceList;
using console::DeviceListEditor;
using console::DeviceListLogic;

class DeviceListEditorTest : public test::EditorFixture {};

// The image entry a row edits (const or not, as the image).
template <typename Image>
auto& Entry(Image& image, DeviceList list, int row) {
    switch (list) {
        case DeviceList::Expansions:
            return image.Espansioni.at(static_cast<std::size_t>(row));
        case DeviceList::RemoteModules:
            return row < 4 ? image.Lcds.at(static_cast<std::size_t>(row))
                           : image.Sinottici.at(static_cast<std::size_t>(row - 4));
        case DeviceList::PowerStations:
            break;
    }
    return image.Stazioni.at(static_cast<std::size_t>(row));
}

TEST_F(DeviceListEditorTest, EachListHasItsRowsSectionAndModels) {
    struct Case {
        DeviceList list;
        int rows;
        transfer::Section section;
        bool onModel2;
        bool onModel3;
        bool onModel4;
        int treePosition;  // the page's node: its heading is the node's title
    };
    const Case cases[] = {
        {DeviceList::Expansions, 2, transfer::Section::Expansions, false, false, true, 2},
        {DeviceList::RemoteModules, 8, transfer::Section::RemoteDevices, false, false, true, 5},
        {DeviceList::PowerStations, 4, transfer::Section::PowerStations, false, false, true, 4},
    };
    for (const Case& c : cases) {
        DeviceListLogic logic(c.list, image, cliente);
        EXPECT_EQ(logic.rows(), c.rows);
        EXPECT_EQ(logic.captionText(), i18n::kFirstNodeTitleText + c.treePosition);
        EXPECT_EQ(logic.section(), c.section);
        const std::pair<panel::PanelTypeCode, bool> models[] = {
            {panel::PanelTypeCode::Talvo2, c.onModel2},
            {panel::PanelTypeCode::Talvo4, c.onModel3},
            {panel::PanelTypeCode::Talvo8_24, c.onModel4}};
        for (const auto& [model, has] : models) {
            cliente.TipoCentrale = panel::PanelTypeByte(model);
            EXPECT_EQ(logic.modelHasDevices(), has) << static_cast<int>(model);
        }
    }
    // A byte of another product line: only the expansions stay offered.
    cliente.TipoCentrale = 'X';
    EXPECT_TRUE(DeviceListLogic(DeviceList::Expansions, image, cliente).modelHasDevices());
    EXPECT_FALSE(DeviceListLogic(DeviceList::PowerStations, image, cliente).modelHasDevices());
}

TEST_F(DeviceListEditorTest, RowsReachTheirOwnEntries) {
    for (DeviceList list :
         {DeviceList::Expansions, DeviceList::RemoteModules, DeviceList::PowerStations}) {
        DeviceListLogic logic(list, image, cliente);
        for (int row = 0; row < logic.rows(); ++row) {
            const config::Tag_GlobalBuffer before = image;
            ASSERT_TRUE(logic.togglePresence(row));
            logic.storeName(row, QStringLiteral("Row %1").arg(row));
            EXPECT_EQ(Entry(image, list, row).Presente, Entry(before, list, row).Presente ^ 1);
            EXPECT_EQ(Entry(image, list, row).Descrizione, QStringLiteral("Row %1").arg(row));
            EXPECT_TRUE(logic.present(row) == (Entry(image, list, row).Presente != 0));
            // Nothing else moved.
            config::Tag_GlobalBuffer undone = image;
            Entry(undone, list, row) = Entry(before, list, row);
            EXPECT_EQ(undone, before) << "row " << row;
        }
    }
}

TEST_F(DeviceListEditorTest, SmallModelsKeepPresenceButTakeNames) {
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    const config::Tag_GlobalBuffer before = image;
    DeviceListEditor page(DeviceList::RemoteModules, image, cliente, englishTexts(), dialogs);
    QTableWidget* grid = page.grid();
    ASSERT_EQ(grid->rowCount(), 8);
    page.onCellClicked(5, DeviceListEditor::kPresenceColumn);
    EXPECT_EQ(image, before) << "no toggling without the model";
    EXPECT_NE(grid->item(5, 0)->background().color(), QColor(Qt::white));
    EXPECT_FALSE(grid->item(5, 0)->flags().testFlag(Qt::ItemIsEditable));
    grid->item(5, 1)->setText(QStringLiteral("Lobby mimic"));
    EXPECT_EQ(image.Sinottici.at(1).Descrizione, QStringLiteral("Lobby mimic"))
        << "names reach the image at once";
}

TEST_F(DeviceListEditorTest, PageTogglesRowSixIntoTheSecondSynopticPanel) {
    image.Sinottici.at(1).Presente = 0;
    test::FakeTransfer transfer;
    DeviceListEditor page(DeviceList::RemoteModules, image, cliente, englishTexts(), dialogs,
                          throughSession(transfer));
    QTableWidget* grid = page.grid();
    EXPECT_EQ(grid->verticalHeaderItem(5)->text(), QStringLiteral("Synoptic panel 2"));
    EXPECT_EQ(grid->item(5, 0)->background().color(), QColor(Qt::white));
    EXPECT_FALSE(grid->item(5, 0)->data(DeviceListEditor::kMarkRole).toBool());
    page.onCellClicked(5, DeviceListEditor::kPresenceColumn);
    EXPECT_EQ(image.Sinottici.at(1).Presente, 1);
    EXPECT_TRUE(grid->item(5, 0)->data(DeviceListEditor::kMarkRole).toBool());
    page.onCellClicked(5, DeviceListEditor::kNameColumn);
    EXPECT_EQ(image.Sinottici.at(1).Presente, 1) << "only the presence column toggles";

    // A read that finds a smaller model greys the column and hides the marks.
    transfer.onRun = [&](transfer::TransferMode) {
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    };
    page.readAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().second, transfer::SectionSet{transfer::Section::RemoteDevices});
    EXPECT_FALSE(grid->item(5, 0)->data(DeviceListEditor::kMarkRole).toBool());
    EXPECT_NE(grid->item(5, 0)->background().color(), QColor(Qt::white));
    page.sendAction()->trigger();
    EXPECT_EQ(transfer.runs.back().first, transfer::TransferMode::Send);
}

}  // namespace
}  // namespace talvo
