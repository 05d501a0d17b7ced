#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"

#include <exception>

namespace talvo::console {

void RunPageOperation(Dialogs& dialogs, const std::function<bool()>& operation) {
    try {
        static_cast<void>(operation());
    } catch (const std::exception& e) {
        ShowMessageBox(dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

}  // namespace talvo::console
