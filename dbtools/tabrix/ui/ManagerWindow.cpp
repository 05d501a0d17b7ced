#include "dbtools/tabrix/ui/ManagerWindow.h"

#include "dbtools/tabrix/logic/TabrixStartup.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/OperatorListWindow.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace talvo::tabrix {

void NameTabrixApplication() {
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kTabrixTitle));
}

ManagerWindow::ManagerWindow(Services services, const QString& language, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), language_(language) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QString::fromLatin1(kTabrixTitle));
    const TabrixTexts& texts = services_.operators.texts;
    const auto t = [&](TabrixText number, const char* fallback) {
        return texts.text(number, QString::fromUtf8(fallback));
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    export_ = file->addAction(t(TabrixText::ExportData, "Export data"));
    export_->setVisible(static_cast<bool>(services_.openTransfer));
    tools_ = file->addAction(t(TabrixText::Tools, "&Tools"));
    tools_->setVisible(static_cast<bool>(services_.openTools));
    exit_ = file->addAction(t(TabrixText::Exit, "E&xit"));
    QMenu* access = menuBar()->addMenu(t(TabrixText::AccessLevels, "&Access levels"));
    set_ = access->addAction(t(TabrixText::Set, "Set"));
    list_ = access->addAction(t(TabrixText::OperatorList, "Operator list"));
    languageItem_ =
        menuBar()->addAction(services_.languageCaption.isEmpty() ? QStringLiteral("&Language")
                                                                 : services_.languageCaption);
    // Help has no document in the manager: the item is there, as in the
    // other programs' menus, and does nothing.
    help_ = menuBar()->addAction(t(TabrixText::Help, "Help"));
    connect(export_, &QAction::triggered, this, [this] { services_.openTransfer(this); });
    connect(tools_, &QAction::triggered, this, [this] { services_.openTools(this); });
    connect(exit_, &QAction::triggered, this, &QWidget::close);
    connect(set_, &QAction::triggered, this, &ManagerWindow::onSet);
    connect(list_, &QAction::triggered, this, &ManagerWindow::onOperatorList);
    connect(languageItem_, &QAction::triggered, this, &ManagerWindow::onLanguage);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* product = new QLabel(QString::fromLatin1(kTabrixTitle), central);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    layout->addWidget(product);
    layout->addWidget(new QLabel(QStringLiteral("Release 5.2 Version 0"), central));
    auto* owner = new QLabel(QStringLiteral("Licensed to ") + services_.firm, central);
    owner->setVisible(!services_.firm.isEmpty());
    layout->addWidget(owner);
    layout->addStretch();
    setCentralWidget(central);
    resize(520, 260);
}

void ManagerWindow::onSet() { SetOperator(services_.operators, this); }

void ManagerWindow::onOperatorList() {
    OperatorListWindow list(services_.operators, this);
    list.exec();
}

void ManagerWindow::onLanguage() {
    if (!services_.chooseLanguage) return;
    const QString chosen =
        TrimSpaces(services_.chooseLanguage(language_, StripMenuChars(languageItem_->text())));
    if (chosen.isEmpty() || chosen == language_) return;
    QString error;
    // Applies fully from the next start; the windows opened from now on load
    // their texts in it.
    if (!StoreTabrixLanguage(services_.programFolder, chosen, &error)) {
        ShowMessageBox(services_.operators.dialogs, error, MessageKind::Warning);
        return;
    }
    language_ = chosen;
}

}  // namespace talvo::tabrix
