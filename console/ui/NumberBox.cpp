#include "console/ui/NumberBox.h"

#include <QSpinBox>
#include <QString>

namespace talvo::console {

QSpinBox* NumberBox(QWidget* parent, const char* name, int step, int resolution) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSingleStep(step);
    // One value per edit, not one per key: "45" is not stored as 4 first.
    box->setKeyboardTracking(false);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    if (resolution > 1) {
        QObject::connect(box, &QSpinBox::editingFinished, box, [box, resolution] {
            const int held = box->value() - box->value() % resolution;
            if (held != box->value()) box->setValue(held);
        });
    }
    return box;
}

}  // namespace talvo::console
