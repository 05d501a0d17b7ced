#pragma once

#include <QFrame>

class QLabel;

namespace talvo::console {

// One step of an output pattern: red with its on picture when the step is
// on, white with its off picture when off. A left click on the square or
// on its picture asks for a toggle; the page decides.
class PatternSquare final : public QFrame {
    Q_OBJECT
public:
    // `number` counts the squares of the page from 1; the square's pictures
    // are tagged 2n-1 (off) and 2n (on).
    PatternSquare(int number, QWidget* parent = nullptr);

    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return on_; }
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] QLabel* picture() const { return picture_; }
    // Tag of the picture shown now.
    [[nodiscard]] int pictureTag() const { return on_ ? 2 * number_ : 2 * number_ - 1; }

signals:
    void toggleRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int number_;
    bool on_ = false;
    QLabel* picture_ = nullptr;
};

}  // namespace talvo::console
