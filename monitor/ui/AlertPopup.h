#pragma once

#include "monitor/ui/logic/AlertContent.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvo::monitor {

class AlertSound;

// The alert popup: an octagon in the alert's colour, on top of the other
// windows without taking the focus, naming the panel and its first new
// event and listing the events with their procedures.
class AlertPopup : public QWidget {
    Q_OBJECT
public:
    AlertPopup(const MonitorTexts& texts, AlertSound& sound, QWidget* parent = nullptr);

    // Shows `alert`, replacing the one shown; plays the sound of `soundFile`.
    void showAlert(const AlertContent& alert, const QString& soundFile);

    [[nodiscard]] const AlertContent& alert() const { return alert_; }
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
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const MonitorTexts& texts_;
    AlertSound& sound_;
    AlertContent alert_;
    QColor fill_;
    QLabel* panel_ = nullptr;
    QLabel* event_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* showMimic_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* close_ = nullptr;
    QPoint dragOffset_;
};

[[nodiscard]] QColor AlertColour(AlertLevel level);

}  // namespace talvo::monitor
