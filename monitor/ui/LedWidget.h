#pragma once

#include "monitor/ui/logic/LedRules.h"

#include <QWidget>

namespace talvo::monitor {

// One LED of the mimic's front: a 17 x 17 circle.
class LedWidget : public QWidget {
    Q_OBJECT
public:
    explicit LedWidget(QWidget* parent = nullptr);

    void setColour(LedColour colour);
    [[nodiscard]] LedColour colour() const { return colour_; }
    [[nodiscard]] QSize sizeHint() const override { return {17, 17}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LedColour colour_ = LedColour::Grey;
};

[[nodiscard]] QColor DisplayColour(LedColour colour);

}  // namespace talvo::monitor
