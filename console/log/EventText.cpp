#include "console/log/EventText.h"

namespace talvo::console {

namespace {

constexpr int kFirstEventText = 10900;
constexpr int kStateOffText = 10035;  // codes 24 and 28: 10035, 10036
constexpr int kOpenText = 10037;      // code 26: 10037, 10038
constexpr int kBusDeviceText = 10974;
constexpr int kPairText = 10975;
constexpr int kPowerStationText = 10976;
constexpr int kKeypadText = 10477;
constexpr int kSynopticText = 10478;

QString Bracketed(const std::function<QString(int)>& text, int number, int position) {
    return QStringLiteral(" [") + text(number) + QLatin1Char(' ') + QString::number(position) +
           QLatin1Char(']');
}

// Bus devices 0-15 in their groups: two pairs, four power stations, four
// keypads, four synoptic panels; the position is counted from 1 in the group.
QString BusDevice(const std::function<QString(int)>& text, int device) {
    struct Group {
        int first;
        int last;
        int number;
    };
    static constexpr Group kGroups[] = {{0, 1, kBusDeviceText},
                                        {2, 3, kPairText},
                                        {4, 7, kPowerStationText},
                                        {8, 11, kKeypadText},
                                        {12, 15, kSynopticText}};
    for (const Group& group : kGroups)
        if (device >= group.first && device <= group.last)
            return Bracketed(text, group.number, device - group.first + 1);
    return {};
}

QString State(const std::function<QString(int)>& text, int first, int argument) {
    if (argument > 1) return {};
    // Spaced like the other details: "Silence [on]", not "Silence[on]".
    return QStringLiteral(" [") + text(first + argument) + QLatin1Char(']');
}

}  // namespace

QString EventText(std::uint8_t code, std::uint8_t argument,
                  const std::function<QString(int)>& text) {
    const QString name = text(kFirstEventText + code);
    const int d = argument;
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 30:
        case 31:
        case 55:
        case 56:
        case 57:
            return name + QLatin1Char(' ') + QString::number(d + 1);
        case 24:
        case 28:
            return name + State(text, kStateOffText, d);
        case 26:
            return name + State(text, kOpenText, d);
        case 32:
        case 33:
            return name + BusDevice(text, d);
        default:
            break;
    }
    if (code >= 34 && code <= 54) return name + Bracketed(text, kBusDeviceText, d + 1);
    if (code >= 58 && code <= 73) return name + Bracketed(text, kPowerStationText, d + 1);
    return name;
}

}  // namespace talvo::console
