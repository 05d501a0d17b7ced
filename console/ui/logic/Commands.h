#pragma once

#include <cstdint>

namespace talvo::console {

// Every command of the main window's menus, tool bar and pop-ups.
enum class Command {
    NewCustomer,
    SaveConfiguration,
    Print,
    Exit,
    Read,
    Send,
    Compare,
    SerialPort,
    Languages,
    PrintSetup,
    Panel,
    LcdStrings,
    LayoutPages,
    LayoutCustomers,
    Help,
    TreeRead,
    TreeSend,
    TreePrint,
    TreeSelect,
    OpenCustomer,
    DeleteCustomer,
};

struct CommandContext {
    bool transferIdle = true;
    std::uint8_t tipoCentrale = 0;
    bool customerRowSelected = false;
    // Windows that this build does not carry yet.
};

// Whether a command may start now. While a panel operation runs only the
// commands that neither touch the link nor change the image stay open.
[[nodiscard]] bool CommandEnabled(Command command, const CommandContext& context);

}  // namespace talvo::console
