#pragma once

#include "monitor/ui/logic/AlertContent.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace talvo::monitor {

class AlertSound;

// An alert waiting to be acknowledged, with the sound it plays on top.
struct PendingAlert {
    AlertContent alert;
    QString sound;
};

// The alert popup: an octagon in the alert's colour, on top of the other
// windows without taking the focus, naming the panel and its first new
// event and listing the events with their procedures. Alerts wait in it
// until it is closed: the most serious one is shown and sounds, the
// others are listed below it and shown when chosen.
class AlertPopup : public QWidget {
    Q_OBJECT
public:
    AlertPopup(const MonitorTexts& texts, AlertSound& sound, QWidget* parent = nullptr);

    // Adds `alert` to the waiting ones. A more serious alert than every
    // waiting one is shown at once with its sound (`soundFile`); a less
    // serious one only joins the list. Returns whether it is now shown.
    bool showAlert(const AlertContent& alert, const QString& soundFile);

    // The alert shown: the most serious, or the one chosen in the list.
    [[nodiscard]] const AlertContent& alert() const;
    // Every waiting alert, the most serious first.
    [[nodiscard]] const std::vector<PendingAlert>& pending() const { return queue_.entries(); }
    // Shows the waiting alert at `row` of pending().
    void showPending(int row);
    [[nodiscard]] QListWidget* pendingList() const { return list_; }
    [[nodiscard]] QString panelLabel() const;
    [[nodiscard]] QString eventLabel() const;
    [[nodiscard]] QString memoText() const;
    // Takes the buttons' captions from the language texts again.
    void retranslate();
    [[nodiscard]] QPushButton* showMimicButton() const { return showMimic_; }
    [[nodiscard]] QPushButton* mapButton() const { return map_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }

signals:
    // The operator wants the mimic with the alert's panel.
    void showPanelRequested(int panel);
    // The operator wants the site maps of the alert's panel.
    void mapRequested(int panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fillList();

    const MonitorTexts& texts_;
    AlertSound& sound_;
    AlertQueue<PendingAlert> queue_;
    int shown_ = -1;  // row of queue_ shown
    AlertContent none_;
    QColor fill_;
    QLabel* panel_ = nullptr;
    QLabel* event_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* pendingLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* showMimic_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* close_ = nullptr;
    QPoint dragOffset_;
};

[[nodiscard]] QColor AlertColour(AlertLevel level);

}  // namespace talvo::monitor
