#include "panelsim/MailboxDevice.h"

#include <algorithm>
#include <array>
#include <string>

namespace talvo::panelsim {

namespace {

constexpr std::uint16_t unitBase(int unit) {
    return static_cast<std::uint16_t>(0xB000 + 0x100 * unit);
}

bool inUnit(std::uint16_t address, int unit) { return (address & 0xFF00) == unitBase(unit); }

int mailboxSpan(int count) {
    return std::clamp(count, 0, static_cast<int>(PanelState::kMailboxSize));
}

class ExpansionBoardDevice final : public MailboxDevice {
public:
    explicit ExpansionBoardDevice(int board)
        : board_(board), name_("exp" + std::to_string(board + 1)) {}
    bool owns(std::uint16_t address) const override {
        const int offset = address & 0xFF;
        return inUnit(address, 2 + board_) &&
               (offset == 0x14 ||
                (offset >= 0x80 && offset < 0x80 + 56 && (offset - 0x80) % 8 == 0));
    }
    bool fitted(const PanelState& state) const override {
        return state.expansions[static_cast<std::size_t>(board_)].fitted;
    }
    const char* name() const override { return name_.c_str(); }
    void command(std::uint16_t address, bool isRead, int, PanelState& state) override {
        ExpansionBoard& board = state.expansions[static_cast<std::size_t>(board_)];
        const int offset = address & 0xFF;
        if (offset == 0x14) {
            std::copy(board.readings.begin(), board.readings.end(), state.mailbox.begin());
            return;
        }
        const auto block = board.image.begin() + (offset - 0x80);
        if (isRead)
            std::copy(block, block + 8, state.mailbox.begin());
        else
            std::copy(state.mailbox.begin(), state.mailbox.begin() + 8, block);
    }

private:
    int board_;
    std::string name_;
};

class ExtinguishingModuleDevice final : public MailboxDevice {
public:
    explicit ExtinguishingModuleDevice(int module)
        : module_(module), name_("ext" + std::to_string(module + 1)) {}
    bool owns(std::uint16_t address) const override {
        return address == unitBase(module_) + 0x20 || address == unitBase(module_) + 0x28;
    }
    int mailboxOffset(std::uint16_t address) const override {
        return address - (unitBase(module_) + 0x20);
    }
    bool fitted(const PanelState& state) const override {
        return state.modules[static_cast<std::size_t>(module_)].fitted;
    }
    const char* name() const override { return name_.c_str(); }
    void command(std::uint16_t address, bool isRead, int count, PanelState& state) override {
        auto& data = state.modules[static_cast<std::size_t>(module_)].data;
        const int offset = mailboxOffset(address);
        const auto n =
            static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(data.size()) - offset));
        const auto first = static_cast<std::size_t>(offset);
        if (isRead) {
            std::copy_n(data.begin() + first, n, state.mailbox.begin() + first);
            return;
        }
        // The first block's status lands on the mailbox bytes the second
        // block stores, so the module keeps the whole mailbox as it was.
        if (offset == 0) std::copy_n(state.mailbox.begin(), received_.size(), received_.begin());
        std::copy_n(received_.begin() + first, n, data.begin() + first);
    }

private:
    int module_;
    std::string name_;
    std::array<std::uint8_t, 10> received_{};
};

class LcdKeypadDevice final : public MailboxDevice {
public:
    LcdKeypadDevice(int keypad, KeypadStatus status)
        : keypad_(keypad), name_("lcd" + std::to_string(keypad + 1)), status_(status) {}
    bool writesStatus() const override { return status_ == KeypadStatus::Byte; }
    bool owns(std::uint16_t address) const override {
        const int offset = address & 0xFF;
        return inUnit(address, 8 + keypad_) && (offset == 0x2B || offset == 0x80);
    }
    bool fitted(const PanelState& state) const override {
        return state.keypads[static_cast<std::size_t>(keypad_)].fitted;
    }
    const char* name() const override { return name_.c_str(); }
    void command(std::uint16_t address, bool isRead, int count, PanelState& state) override {
        LcdKeypad& keypad = state.keypads[static_cast<std::size_t>(keypad_)];
        if ((address & 0xFF) == 0x2B) {
            keypad.selectedText = state.mailbox[0];
            return;
        }
        const int length = mailboxSpan(count);
        QByteArray& text = keypad.texts[keypad.selectedText];
        if (isRead) {
            const QByteArray shown = text.leftJustified(length, ' ', true);
            std::copy_n(shown.constData(), length, state.mailbox.begin());
        } else {
            text = QByteArray(reinterpret_cast<const char*>(state.mailbox.data()), length);
        }
    }

private:
    int keypad_;
    std::string name_;
    KeypadStatus status_;
};

}  // namespace

std::unique_ptr<MailboxDevice> MakeExpansionBoard(int board) {
    return std::make_unique<ExpansionBoardDevice>(board);
}
std::unique_ptr<MailboxDevice> MakeExtinguishingModule(int module) {
    return std::make_unique<ExtinguishingModuleDevice>(module);
}
std::unique_ptr<MailboxDevice> MakeLcdKeypad(int keypad, KeypadStatus status) {
    return std::make_unique<LcdKeypadDevice>(keypad, status);
}

std::vector<std::unique_ptr<MailboxDevice>> StandardDevices(KeypadStatus keypadStatus) {
    std::vector<std::unique_ptr<MailboxDevice>> devices;
    for (int i = 0; i < 2; ++i) devices.push_back(MakeExpansionBoard(i));
    for (int i = 0; i < 2; ++i) devices.push_back(MakeExtinguishingModule(i));
    for (int i = 0; i < 4; ++i) devices.push_back(MakeLcdKeypad(i, keypadStatus));
    return devices;
}

}  // namespace talvo::panelsim
