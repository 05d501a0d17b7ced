#include "common/widgets/WaitCursor.h"

#include <QApplication>

namespace talvo {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace talvo
