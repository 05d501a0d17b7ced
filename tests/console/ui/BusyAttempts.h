#pragma once

#include "console/ui/MainWindow.h"

#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace talvo::test {

// What a user may try while a panel operation runs: a click on another
// page of the tree, a double-click on another customer, closing the main
// window. Armed before the operation; it acts once, from the event
// processing of the operation itself, as soon as `ready` says the
// operation is well under way.
class BusyAttempts {
public:
    BusyAttempts(console::ConsoleSession& session, console::MainWindow& window, int otherPage,
                 int otherCustomerRow, std::function<bool()> ready)
        : session_(session),
          window_(window),
          otherPage_(otherPage),
          otherCustomerRow_(otherCustomerRow),
          ready_(std::move(ready)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tryOnce(); });
        timer_.start();
    }

    // Whether the attempts came while the session was busy.
    bool cameDuringOperation = false;
    // What close() returned.
    bool closeAccepted = true;
    // The status bar's text right after the attempts.
    QString status;

private:
    void tryOnce() {
        if (ready_ && !ready_()) return;
        timer_.stop();
        cameDuringOperation = session_.busy();
        window_.pageTree()->setCurrentItem(window_.nodeItem(otherPage_));
        QTreeWidget* list = window_.customerList();
        QTreeWidgetItem* customer = list->topLevelItem(otherCustomerRow_);
        list->setCurrentItem(customer);
        emit list->itemDoubleClicked(customer, 0);
        closeAccepted = window_.close();
        status = window_.statusBar()->currentMessage();
    }

    console::ConsoleSession& session_;
    console::MainWindow& window_;
    int otherPage_;
    int otherCustomerRow_;
    std::function<bool()> ready_;
    QTimer timer_;
};

}  // namespace talvo::test
