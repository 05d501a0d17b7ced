#include "common/widgets/FormLayout.h"

#include "common/helpers/TextHelpers.h"

#include <QLayout>
#include <QMetaProperty>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <vector>

namespace talvo {
namespace {

const char* const kAutoSize = "autoSize";

int Scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// Children placed by a layout follow their parent on their own.
bool PlacedByLayout(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(&widget) >= 0;
}

}  // namespace

void CentreHorizontally(QWidget& panel, const QWidget& form) {
    panel.move(CentredOffset(form.width(), panel.width()), panel.y());
}

void CentreVertically(QWidget& panel, const QWidget& form) {
    panel.move(panel.x(), CentredOffset(form.height(), panel.height()));
}

bool GetAutoSize(const QObject& control) {
    const int index = control.metaObject()->indexOfProperty(kAutoSize);
    return index >= 0 && control.metaObject()->property(index).read(&control).toBool();
}

void SetAutoSize(QObject& control, bool on) {
    const int index = control.metaObject()->indexOfProperty(kAutoSize);
    if (index >= 0) control.metaObject()->property(index).write(&control, on);
}

void ScaleFormToScreen(QWidget& form, int referenceWidth, int referenceHeight) {
    QFont arial = form.font();
    arial.setFamily(QStringLiteral("Arial"));
    form.setFont(arial);
    const QScreen* screen = form.screen();
    if (screen == nullptr) return;
    const QRect available = screen->geometry();
    form.move(available.center() - form.rect().center());
    if (available.width() >= referenceWidth || referenceWidth <= 0 || referenceHeight <= 0) return;

    const double vertical = static_cast<double>(available.height()) / referenceHeight;
    const double horizontal = static_cast<double>(available.width()) / referenceWidth;
    form.resize(Scaled(form.width(), horizontal), Scaled(form.height(), vertical));

    // Fonts are taken from each parent as it was before scaling, so nested
    // controls are not scaled twice.
    struct Original {
        QWidget* widget;
        QFont parentFont;
    };
    std::vector<Original> controls;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (!child->isWindow() && !PlacedByLayout(*child))
            controls.push_back({child, child->parentWidget()->font()});

    for (const Original& c : controls) {
        QWidget& w = *c.widget;
        QFont font = c.parentFont;
        if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * vertical);
        w.setFont(font);
        const bool autoSize = GetAutoSize(w);
        SetAutoSize(w, false);
        w.setGeometry(Scaled(w.x(), horizontal), Scaled(w.y(), vertical),
                      Scaled(w.width(), horizontal), Scaled(w.height(), vertical));
        SetAutoSize(w, autoSize);
        if (auto* grid = qobject_cast<QTableWidget*>(&w))
            for (int column = 0; column < grid->columnCount(); ++column)
                grid->setColumnWidth(column, Scaled(grid->columnWidth(column), horizontal));
    }
}

}  // namespace talvo
