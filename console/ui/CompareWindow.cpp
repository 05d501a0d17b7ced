#include "console/ui/CompareWindow.h"

#include "common/i18n/ConsoleText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvo::console {

namespace {

QString SectionText(transfer::Section section, const i18n::LanguageTable& texts) {
    return texts.lookupText(transfer::SectionOrder()[static_cast<std::size_t>(section)].titleText);
}

}  // namespace

CompareWindow::CompareWindow(std::span<const transfer::FieldDifference> found,
                             const i18n::LanguageTable& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmCompare"));
    setWindowTitle(texts.lookupText(i18n::kCompareCommandText));

    summary = new QLabel(this);
    summary->setWordWrap(true);
    differences = new QTreeWidget(this);
    differences->setColumnCount(3);
    differences->setHeaderLabels({texts.lookupText(i18n::kCompareFieldColumnText),
                                  texts.lookupText(i18n::kComparePanelColumnText),
                                  texts.lookupText(i18n::kCompareStoredColumnText)});
    differences->setRootIsDecorated(true);
    differences->setAlternatingRowColors(true);

    QTreeWidgetItem* branch = nullptr;
    QStringList sectionNames;
    for (const transfer::FieldDifference& difference : found) {
        const QString section = SectionText(difference.section, texts);
        if (branch == nullptr || branch->text(0) != section) {
            branch = new QTreeWidgetItem(differences, {section});
            branch->setFirstColumnSpanned(true);
            branch->setExpanded(true);
            sectionNames << section;
        }
        new QTreeWidgetItem(branch,
                            {difference.field, difference.panelValue, difference.storedValue});
    }
    differences->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    differences->header()->setStretchLastSection(false);
    differences->resizeColumnToContents(1);
    differences->resizeColumnToContents(2);
    summary->setText(found.empty() ? texts.lookupText(i18n::kConfigurationMatchesText)
                                   : texts.lookupText(i18n::kDifferencesFoundText)
                                         .arg(found.size())
                                         .arg(sectionNames.join(QStringLiteral(", "))));

    sendButton = new QPushButton(texts.lookupText(i18n::kSendChangedText), this);
    takeButton = new QPushButton(texts.lookupText(i18n::kTakePanelValuesText), this);
    closeButton = new QPushButton(texts.lookupText(i18n::kCloseText), this);
    sendButton->setEnabled(!found.empty());
    takeButton->setEnabled(!found.empty());
    closeButton->setDefault(true);
    connect(sendButton, &QPushButton::clicked, this,
            [this] { choose(CompareChoice::SendChanged); });
    connect(takeButton, &QPushButton::clicked, this,
            [this] { choose(CompareChoice::TakePanelValues); });
    connect(closeButton, &QPushButton::clicked, this, [this] { choose(CompareChoice::Close); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sendButton);
    buttons->addWidget(takeButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(differences, 1);
    layout->addLayout(buttons);
    resize(720, 480);
}

void CompareWindow::choose(CompareChoice choice) {
    choice_ = choice;
    choice == CompareChoice::Close ? reject() : accept();
}

}  // namespace talvo::console
