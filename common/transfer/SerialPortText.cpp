#include "common/transfer/SerialPortText.h"

#include "common/i18n/ConsoleText.h"

namespace talvo::transfer {

QString AdapterText(const link::SerialPortEntry& port, const std::function<QString(int)>& text) {
    if (port.kind == link::SerialPortEntry::Kind::OnBoard) return text(i18n::kOnBoardPortText);
    const QString name = port.adapterName();
    return name.isEmpty() ? port.driver : name;
}

QString AccessProblemText(const link::SerialPortEntry& port,
                          const std::function<QString(int)>& text) {
    if (port.accessible) return {};
    if (port.owningGroup.isEmpty()) return text(i18n::kNoAccessText).arg(port.devicePath);
    return text(i18n::kNoAccessGroupText).arg(port.devicePath, port.owningGroup);
}

}  // namespace talvo::transfer
