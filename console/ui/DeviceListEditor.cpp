#include "console/ui/DeviceListEditor.h"

#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

namespace {

QString FormName(DeviceList list) {
    switch (list) {
        case DeviceList::Expansions:
            return QStringLiteral("TfrmEspansione");
        case DeviceList::RemoteModules:
            return QStringLiteral("TfrmModRemoti");
        case DeviceList::PowerStations:
            break;
    }
    return QStringLiteral("TfrmStazAlim");
}

}  // namespace

DeviceListEditor::DeviceListEditor(DeviceList list, config::Tag_GlobalBuffer& image,
                                   const config::Tag_Cliente& cliente,
                                   const i18n::LanguageTable& texts, Dialogs& dialogs,
                                   SectionTransfer transfer, std::function<void()> openHelp,
                                   QWidget* parent)
    : QWidget(parent),
      logic_(list, image, cliente),
      texts_(texts),
      dialogs_(dialogs),
      transfer_(std::move(transfer)),
      openHelp_(std::move(openHelp)) {
    setObjectName(FormName(list));
    createControls();
    fillGrid();
}

DeviceListEditor::~DeviceListEditor() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void DeviceListEditor::createControls() {
    PageToolActions actions;
    actions.linked = static_cast<bool>(transfer_);
    actions.read = [this] {
        runTransfer(transfer::TransferMode::Read);
        // The identity check may have changed the model.
        fillGrid();
    };
    actions.send = [this] { runTransfer(transfer::TransferMode::Send); };
    actions.help = openHelp_;
    const PageTools tools =
        AddPageTools(*this, QStringLiteral("tbDispositivi"), texts_, std::move(actions));
    actRead_ = tools.read;
    actSend_ = tools.send;
    actHelp_ = tools.help;

    caption_ = new QLabel(text(logic_.captionText()), this);
    caption_->setObjectName(QStringLiteral("caption"));
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);

    sg_ = new QTableWidget(logic_.rows(), 2, this);
    sg_->setObjectName(QStringLiteral("sg"));
    sg_->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    sg_->setColumnWidth(kPresenceColumn, 40);
    auto* presenceHeader = new QTableWidgetItem(style()->standardIcon(QStyle::SP_DriveHDIcon), {});
    sg_->setHorizontalHeaderItem(kPresenceColumn, presenceHeader);
    sg_->setHorizontalHeaderItem(kNameColumn,
                                 new QTableWidgetItem(text(i18n::kZoneNameColumnText)));
    QStringList labels;
    const auto textOf = [this](int number) { return text(number); };
    for (int row = 0; row < logic_.rows(); ++row) labels << logic_.rowLabel(row, textOf);
    sg_->setVerticalHeaderLabels(labels);
    connect(sg_, &QTableWidget::cellClicked, this, &DeviceListEditor::onCellClicked);
    connect(sg_, &QTableWidget::cellChanged, this, &DeviceListEditor::onNameEdited);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools.bar);
    layout->addWidget(caption_);
    layout->addWidget(sg_);
}

void DeviceListEditor::fillGrid() {
    const QSignalBlocker block(sg_);
    for (int row = 0; row < logic_.rows(); ++row) {
        auto* presence = new QTableWidgetItem;
        // The presence column cannot be typed into.
        presence->setFlags(presence->flags() & ~Qt::ItemIsEditable);
        sg_->setItem(row, kPresenceColumn, presence);
        sg_->setItem(row, kNameColumn, new QTableWidgetItem(logic_.name(row)));
        paintPresence(row);
    }
}

void DeviceListEditor::paintPresence(int row) {
    QTableWidgetItem* cell = sg_->item(row, kPresenceColumn);
    if (cell == nullptr) return;
    const QSignalBlocker block(sg_);
    const bool active = logic_.modelHasDevices();
    const bool mark = active && logic_.present(row);
    cell->setBackground(active ? QBrush(Qt::white) : palette().button());
    cell->setIcon(mark ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    cell->setData(kMarkRole, mark);
}

void DeviceListEditor::onCellClicked(int row, int column) {
    if (column != kPresenceColumn) return;
    if (logic_.togglePresence(row)) paintPresence(row);
}

void DeviceListEditor::onNameEdited(int row, int column) {
    if (column != kNameColumn) return;
    const QTableWidgetItem* name = sg_->item(row, column);
    if (name != nullptr) logic_.storeName(row, name->text());
}

void DeviceListEditor::runTransfer(transfer::TransferMode mode) {
    if (!transfer_) return;
    RunPageTransfer(*this, dialogs_, texts_, mode == transfer::TransferMode::Send,
                    [&] { return transfer_(mode, transfer::SectionSet{logic_.section()}); });
}

}  // namespace talvo::console
