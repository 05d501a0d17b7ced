#include "dbtools/tabrix/ui/TfrmOperatorList.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/LoginPrompt.h"

#include "dbtools/engine/DatabaseError.h"

#include "common/helpers/MessageBox.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::tabrix {

TfrmOperatorList::TfrmOperatorList(const OperatorServices& services, QWidget* parent)
    : QDialog(parent), services_(services), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("operatorList"));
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
    connect(modify, &QPushButton::clicked, this, &TfrmOperatorList::onModify);
    connect(remove, &QPushButton::clicked, this, &TfrmOperatorList::onDelete);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TfrmOperatorList::onModify);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refill();
}

void TfrmOperatorList::refill() {
    list_->clear();
    try {
        list_->addItems(services_.store.names());
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(services_.dialogs, error.text(), MessageKind::Error);
    }
}

QString TfrmOperatorList::selectedName() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TfrmOperatorList::onModify() { ModifyOperator(services_, selectedName(), this); }

void TfrmOperatorList::onDelete() {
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
