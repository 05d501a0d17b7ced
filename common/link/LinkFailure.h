#pragma once

#include <cstdint>

namespace talvo::link {

// What went wrong on the link, as a value: each program words it from its
// own language file (LinkParams::wordFailure).
struct LinkFailure {
    enum class Kind {
        ReadFailed,          // a block read ran out of attempts
        WriteFailed,         // a block write ran out of attempts
        PortUnavailable,     // the port could not be opened
        UnsupportedRelease,  // the panel's firmware release is not supported
        ModelDiffers,        // the panel's model is not the customer's
    };
    Kind kind = Kind::ReadFailed;
    std::uint16_t address = 0;  // the block's start address where one applies

    friend bool operator==(const LinkFailure&, const LinkFailure&) = default;
};

}  // namespace talvo::link
