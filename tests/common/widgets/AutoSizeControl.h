#pragma once

#include <QWidget>

namespace talvo::test {

// A control that publishes "autoSize", as the console's own labels do.
class AutoSizeControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    using QWidget::QWidget;
    [[nodiscard]] bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) {
        autoSize_ = on;
        ++writes;
    }
    int writes = 0;

private:
    bool autoSize_ = false;
};

}  // namespace talvo::test
