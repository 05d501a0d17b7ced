#pragma once

#include "common/link/LinkFailure.h"
#include "common/link/TransferFlags.h"
#include "common/panel/PanelLine.h"
#include "common/panel/PanelModel.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ProgressSink.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace talvo::link {

// Everything the protocol needs from the console, filled by whoever starts a
// transfer. Settling the panel's identity (transfer::SettlePanelIdentity)
// updates TipoCentrale and Rel_firmware here; the starter copies them back.
struct LinkParams {
    int Retry = panel::kDefaultAttempts;      // attempts per block
    int PauseLocal = panel::kDefaultPauseMs;  // ms after each read attempt
    std::uint8_t TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    QString Rel_firmware = QStringLiteral("1.00");

    Clock* clock = nullptr;            // required
    Dialogs* dialogs = nullptr;        // required for errors
    ProgressSink* progress = nullptr;  // the progress model; optional
    TransferFlags* flags = nullptr;    // optional
    // Language text of a number (LookupText).
    std::function<QString(int)> text;
    // The program's wording of a link failure, shown to the user.
    std::function<QString(const LinkFailure&)> wordFailure;
    // The name the program shows for a model byte (50-52); none: the model
    // question names no models.
    std::function<QString(std::uint8_t)> modelName;
    // Refreshes the main window's root title after the release changed.
    std::function<void()> refreshTitle;
    // Hourglass cursor on (true) and off around a range transfer.
    std::function<void(bool)> busyCursor;

    // Helpers that tolerate the optional parts being absent.
    void post(ProgressAction action, int value = 0) const {
        if (progress) progress->post(action, value);
    }
    void processEvents() const {
        if (progress) progress->processEvents();
    }
    [[nodiscard]] QString lookup(int number) const { return text ? text(number) : QString(); }
    [[nodiscard]] QString describe(const LinkFailure& failure) const {
        return wordFailure ? wordFailure(failure) : QString();
    }
};

}  // namespace talvo::link
