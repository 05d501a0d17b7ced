#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/PanelCompare.h"

#include <functional>

namespace talvo::console {

// Reads and sends the session's working image over the serial port with
// the console's current settings. The panel's identity check may change
// the header's panel type and firmware; `onIdentified` lets the window
// show the new root title at once. Stop and abort go through the session's
// flags. As a PanelReader it reads into another image (the comparison's).
class LinkConfigTransfer final : public ConfigTransfer, public PanelReader {
public:
    LinkConfigTransfer(ConsoleSession& session, link::TComm& port, Clock& clock, Dialogs& dialogs,
                       ProgressSink* progress);

    void setOnIdentified(std::function<void()> callback) { onIdentified_ = std::move(callback); }
    void setBusyCursor(std::function<void(bool)> callback) { busyCursor_ = std::move(callback); }

    bool run(transfer::TransferMode mode, transfer::SectionSet sections,
             const transfer::PanelStep& then = {}) override;
    bool readInto(config::Tag_GlobalBuffer& image, transfer::SectionSet sections) override;
    bool readEventLog() override;

private:
    // Runs `operation` with the link's parameters from the current settings
    // and header; what the identity check settles goes into the header (and
    // the settings) as it is settled.
    bool withParams(const std::function<bool(link::LinkParams&)>& operation);

    ConsoleSession& session_;
    link::TComm& port_;
    Clock& clock_;
    Dialogs& dialogs_;
    ProgressSink* progress_;
    std::function<void()> onIdentified_;
    std::function<void(bool)> busyCursor_;
};

}  // namespace talvo::console
