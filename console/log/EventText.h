#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace talvo::console {

// The line the event log shows for a panel event: the event's own text
// (10900 + code) and, for the codes that name something, what it names:
// a zone, module or output number, a device of the bus with its group, or
// the state in brackets.
[[nodiscard]] QString EventText(std::uint8_t code, std::uint8_t argument,
                                const std::function<QString(int)>& text);

}  // namespace talvo::console
