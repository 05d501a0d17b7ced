#pragma once

#include "link/LinkParams.h"
#include "link/SerialPort.h"
#include "link/TransferFlags.h"
#include "ui/logic/ConfigTransfer.h"
#include "ui/logic/ConsoleSession.h"

#include <functional>

namespace talvo {

// Reads and sends the session's working image over the serial port with
// the console's current settings. The panel's identity check may change
// the header's panel type and firmware; `onIdentified` lets the window
// show the new root title at once.
class LinkConfigTransfer final : public ConfigTransfer {
public:
    LinkConfigTransfer(ConsoleSession& session, TComm& port, TransferFlags& flags, Clock& clock,
                       Dialogs& dialogs, ProgressSink* progress);

    void setOnIdentified(std::function<void()> callback) { onIdentified_ = std::move(callback); }
    void setBusyCursor(std::function<void(bool)> callback) { busyCursor_ = std::move(callback); }

    bool run(TransferMode mode, SectionSet sections) override;

private:
    ConsoleSession& session_;
    TComm& port_;
    TransferFlags& flags_;
    Clock& clock_;
    Dialogs& dialogs_;
    ProgressSink* progress_;
    std::function<void()> onIdentified_;
    std::function<void(bool)> busyCursor_;
};

}  // namespace talvo
