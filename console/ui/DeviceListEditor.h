#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/DeviceListLogic.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QTableWidget;

namespace talvo::console {

// One page for the device lists of the 8/24-zone model: expansion boards
// (the form installers know as TfrmEspansione), remote modules
// (TfrmModRemoti: LCD keypads, then synoptic panels) and power stations
// (TfrmStazAlim). A click in the presence column marks a device fitted
// when the model can have it; names can always be typed. Every change goes
// straight into the working image. Its tool bar reads and sends the list's
// section through `transfer` and opens the help with `openHelp` (none: the
// buttons are off).
// Form TfrmDispositivi; its objectName is the form of the list shown
// (TfrmEspansione, TfrmModRemoti, TfrmStazAlim).
class DeviceListEditor final : public QWidget {
    Q_OBJECT
public:
    // Role of the presence cells: true when the mark is shown.
    static constexpr int kMarkRole = Qt::UserRole + 1;
    static constexpr int kPresenceColumn = 0;
    static constexpr int kNameColumn = 1;

    DeviceListEditor(DeviceList list, config::Tag_GlobalBuffer& image,
                     const config::Tag_Cliente& cliente, const i18n::LanguageTable& texts,
                     Dialogs& dialogs, SectionTransfer transfer = {},
                     std::function<void()> openHelp = {}, QWidget* parent = nullptr);
    ~DeviceListEditor() override;

    [[nodiscard]] QTableWidget* grid() const { return sg_; }
    [[nodiscard]] const DeviceListLogic& logic() const { return logic_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    [[nodiscard]] QAction* helpAction() const { return actHelp_; }

    // A click on a cell of the grid.
    void onCellClicked(int row, int column);

private:
    void createControls();
    void fillGrid();
    void paintPresence(int row);
    void onNameEdited(int row, int column);
    void runTransfer(transfer::TransferMode mode);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    DeviceListLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    SectionTransfer transfer_;
    std::function<void()> openHelp_;

    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
    QAction* actHelp_ = nullptr;
    QLabel* caption_ = nullptr;
    QTableWidget* sg_ = nullptr;
};

}  // namespace talvo::console
