#include "dbtools/tabrix/ui/OperatorListWindow.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/LoginPrompt.h"

#include "common/db/DatabaseError.h"

#include "common/helpers/MessageBox.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::tabrix {

OperatorListWindow::OperatorListWindow(const OperatorServices& services, QWidget* parent)
    : QDialog(parent), services_(services), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TfrmOperatorList"));
    const TabrixTexts& texts = services.texts;
    setWindowTitle(texts.text(TabrixText::OperatorList, QStringLiteral("Operator list")));
    auto* layout = new QVBoxLayout(this);
    auto* group =
        new QGroupBox(texts.text(TabrixText::OperatorName, QStringLiteral("Operator")), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    auto* modify = buttons->addButton(texts.text(TabrixText::Modify, QStringLiteral("Modify")),
                                      QDialogButtonBox::ActionRole);
    auto* remove = buttons->addButton(texts.text(TabrixText::Delete, QStringLiteral("Delete")),
                                      QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(modify, &QPushButton::clicked, this, &OperatorListWindow::onModify);
    connect(remove, &QPushButton::clicked, this, &OperatorListWindow::onDelete);
    connect(list_, &QListWidget::itemDoubleClicked, this, &OperatorListWindow::onModify);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refill();
}

void OperatorListWindow::refill() {
    list_->clear();
    try {
        list_->addItems(services_.store.names());
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(services_.dialogs, error.text(), MessageKind::Error);
    }
}

QString OperatorListWindow::selectedName() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void OperatorListWindow::onModify() { ModifyOperator(services_, selectedName(), this); }

void OperatorListWindow::onDelete() {
    const QString name = selectedName();
    if (name.isEmpty()) {
        ShowMessageBox(services_.dialogs, services_.texts.text(TabrixText::NoSelection),
                       MessageKind::Warning);
        return;
    }
    if (DeleteOperator(services_.store, name, services_.login.login(), services_.dialogs,
                       services_.texts))
        refill();
}

}  // namespace talvo::tabrix
