#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/transfer/compare/ConfigCompare.h"

#include <QDialog>

#include <span>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace talvo::console {

// What the user chose in the comparison window.
enum class CompareChoice { Close, SendChanged, TakePanelValues };

// The differences between the panel and the working configuration, one
// branch per section and one row per field: the page's name, the panel's
// value, the configuration's value. With no difference the two ways on
// stay disabled.
class CompareWindow final : public QDialog {
    Q_OBJECT
public:
    CompareWindow(std::span<const transfer::FieldDifference> differences,
                  const i18n::LanguageTable& texts, QWidget* parent = nullptr);

    [[nodiscard]] CompareChoice choice() const { return choice_; }

    QLabel* summary;
    QTreeWidget* differences;
    QPushButton* sendButton;
    QPushButton* takeButton;
    QPushButton* closeButton;

private:
    void choose(CompareChoice choice);

    CompareChoice choice_ = CompareChoice::Close;
};

}  // namespace talvo::console
