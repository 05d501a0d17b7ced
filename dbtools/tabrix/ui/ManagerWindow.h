#pragma once

#include "dbtools/tabrix/ui/OperatorWindows.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;

namespace talvo::tabrix {

// The program's name as its windows and message boxes show it.
inline constexpr auto kTabrixTitle = "Tabrix";
// Names the application "Tabrix" for the boxes' titles (they take the
// application's display name, else the file name "tabrix").
void NameTabrixApplication();

// The manager's main window: its menu opens the operator windows and the
// transfer window, and chooses the language.
class ManagerWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        OperatorServices operators;
        QString programFolder;
        QString firm;             // shown as the owner of the installation
        QString languageCaption;  // text 8 of the .502 file
        // The language chooser: current name and title in, chosen name out.
        std::function<QString(const QString&, const QString&)> chooseLanguage;
        // Opens the transfer window; none hides Export data.
        std::function<void(QWidget*)> openTransfer;
        // Opens the tools window; none hides Tools.
        std::function<void(QWidget*)> openTools;
    };

    ManagerWindow(Services services, const QString& language, QWidget* parent = nullptr);

    [[nodiscard]] const QString& language() const { return language_; }
    QAction* exportAction() const { return export_; }
    QAction* setAction() const { return set_; }
    QAction* operatorListAction() const { return list_; }
    QAction* languageAction() const { return languageItem_; }
    QAction* exitAction() const { return exit_; }
    QAction* toolsAction() const { return tools_; }
    QAction* helpAction() const { return help_; }

    void onSet();
    void onOperatorList();
    void onLanguage();

private:
    Services services_;
    QString language_;
    QAction* export_;
    QAction* exit_;
    QAction* tools_;
    QAction* set_;
    QAction* list_;
    QAction* languageItem_;
    QAction* help_;
};

}  // namespace talvo::tabrix
