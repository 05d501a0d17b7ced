#include "dbtools/tabrix/ui/ToolsWindow.h"

#include "dbtools/tabrix/logic/StructureUpdate.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/FolderPicker.h"

#include "common/db/TableFile.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"
#include "common/widgets/WaitCursor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::tabrix {

ToolsWindow::ToolsWindow(QString dataRoot, const QString& startFolder, Dialogs& dialogs,
                         const TabrixTexts& texts, ProgressSink* progress, QWidget* parent)
    : QDialog(parent),
      dataRoot_(std::move(dataRoot)),
      dialogs_(dialogs),
      texts_(texts),
      progress_(progress),
      folder_(new QLineEdit(ShownPath(startFolder), this)) {
    setObjectName(QStringLiteral("TfrmTools"));
    setWindowTitle(StripMenuChars(texts.text(TabrixText::Tools, QStringLiteral("&Tools"))));
    auto* form = new QFormLayout(this);
    auto* row = new QHBoxLayout;
    auto* browse = new QPushButton(QStringLiteral("…"), this);
    row->addWidget(folder_);
    row->addWidget(browse);
    form->addRow(texts.text(TabrixText::DatabaseFolder, QStringLiteral("Database folder")), row);
    auto* buttons = new QDialogButtonBox(this);
    update_ = buttons->addButton(
        texts.text(TabrixText::UpdateStructure, QStringLiteral("Update structure")),
        QDialogButtonBox::ActionRole);
    reindex_ = buttons->addButton(texts.text(TabrixText::Reindex, QStringLiteral("Reindex")),
                                  QDialogButtonBox::ActionRole);
    buttons->addButton(texts.text(TabrixText::Cancel, QStringLiteral("Close")),
                       QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = ChooseDatabaseFolder(this, folder_->text());
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    connect(folder_, &QLineEdit::textChanged, this, &ToolsWindow::refreshButtons);
    connect(update_, &QPushButton::clicked, this, &ToolsWindow::onUpdate);
    connect(reindex_, &QPushButton::clicked, this, &ToolsWindow::onReindex);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refreshButtons();
}

void ToolsWindow::refreshButtons() {
    const bool database = db::TableExists(folder_->text(), QStringLiteral("clienti.db"));
    update_->setEnabled(database);
    reindex_->setEnabled(database);
}

void ToolsWindow::onUpdate() {
    WaitCursor busy;
    UpdateDatabaseStructure(dataRoot_, folder_->text(), dialogs_, progress_, texts_);
}

void ToolsWindow::onReindex() {
    WaitCursor busy;
    ReindexDatabaseFolder(dataRoot_, folder_->text(), dialogs_, progress_, texts_);
}

}  // namespace talvo::tabrix
