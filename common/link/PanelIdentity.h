#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"
#include "common/panel/PanelModel.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo::link {

// Release byte: high nibble major, low nibble minor, "major.minor" cut to
// four characters (0x13 -> "1.3", 0x1A -> "1.10").
[[nodiscard]] QString ReleaseText(std::uint8_t releaseByte);
// Supported when the text as a decimal number v satisfies 0.1 <= v < 1.31.
[[nodiscard]] bool IsReleaseSupported(const QString& releaseText);

// What the panel said about itself. The link only reads and compares; the
// one who started the transfer decides what to do with it and asks the user.
struct PanelIdentity {
    enum class Outcome {
        Unreadable,  // no answer at the identity address
        SameModel,   // the model the link was started with (params.TipoCentrale)
        OtherModel,  // another model, or a model byte no panel type knows
    };
    Outcome outcome = Outcome::Unreadable;
    std::optional<panel::PanelTypeCode> model;  // nullopt: unknown model byte
    QString release;                            // ReleaseText of the release byte
    bool releaseSupported = false;
};

// Reads the panel's release and model. Changes nothing in `params` and shows
// nothing: a failed read comes back as Outcome::Unreadable.
[[nodiscard]] PanelIdentity CheckPanelIdentity(TComm& port, const LinkParams& params);

}  // namespace talvo::link
