#include "console/ui/logic/Commands.h"

#include "common/panel/PanelModel.h"

namespace talvo::console {

bool CommandEnabled(Command command, const CommandContext& context) {
    switch (command) {
        case Command::LayoutPages:
        case Command::LayoutCustomers:
        case Command::Help:
            return true;
        default:
            break;
    }
    if (!context.transferIdle) return false;
    switch (command) {
        case Command::LcdStrings:
            return context.tipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        case Command::OpenCustomer:
        case Command::DeleteCustomer:
            return context.customerRowSelected;
        default:
            return true;
    }
}

}  // namespace talvo::console
