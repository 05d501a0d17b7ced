#pragma once

#include "tests/support/link/SimulatedLine.h"

#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"

#include "panelsim/MailboxDevice.h"

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/link/TransferFlags.h"
#include "common/platform/ProgressModel.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace talvo::test {

// A simulated panel on a line in virtual time, with the console's side of a
// transfer: dialogs, flags, the progress window's rules and a reset image.
struct SectionFixture {
    explicit SectionFixture(std::uint8_t model = 8, std::uint8_t releaseByte = 0x13,
                            const QString& faults = {},
                            panelsim::KeypadStatus keypadStatus = panelsim::KeypadStatus::Byte);

    // Type and release as the identity check would have set them.
    void useRelease(const QString& relFirmware);
    // Exchanges the console started since the port was opened.
    [[nodiscard]] std::vector<SimulatedLine::Exchange> exchanges() const;
    [[nodiscard]] panelsim::PanelState& panel() const { return link.panel->state(); }

    LinkFixture link;
    ScriptedDialogs dialogs;
    link::TransferFlags flags;
    RecordingProgressSink view;
    ProgressModel progress{view, flags.AbortRequested, link.clock};
    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
};

// The two readings of what a panel writes after a keypad command, for tests
// that run against both: "StatusByte" and "NoStatus".
[[nodiscard]] std::string KeypadStatusName(panelsim::KeypadStatus status);

// The panel type byte of a model's zone count (2, 4, 8).
[[nodiscard]] std::uint8_t TypeOfModel(std::uint8_t model);

}  // namespace talvo::test
