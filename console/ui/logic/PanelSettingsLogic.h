#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace talvo::console {

// The separator of the day and night switch times in their boxes.
inline constexpr QChar kSwitchTimeSeparator = QLatin1Char(':');
// What an empty switch-time box holds: two underscores on each side.
[[nodiscard]] QString EmptySwitchTimeText();

// A switch time (minutes after midnight) as "HH:MM"; kSwitchTimeOff shows
// the empty box.
[[nodiscard]] QString SwitchTimeText(std::uint16_t minutes);
// The two characters before the separator are the hours, the two after it
// the minutes, each 0 when not a number. nullopt for a time no clock shows
// (hours above 23, minutes above 59): the panel would switch at an hour
// that never comes.
[[nodiscard]] std::optional<std::uint16_t> SwitchMinutesFromText(const QString& text);

// Codes are four BCD digits: 5807 is held as 0x5807. A value whose four
// hexadecimal digits hold a letter is no code and shows empty.
[[nodiscard]] QString BcdCodeText(std::uint16_t code);
// The typed digits read as hexadecimal; empty or invalid text gives 0.
[[nodiscard]] std::uint16_t BcdCodeFromText(const QString& text);
inline constexpr int kCodeDigits = 4;

// Spin-box ranges of the page. A value read from a panel beyond the usual
// range widens its box, so that storing the page for another change
// keeps it.
inline constexpr int kResetOffMaximum = 15;
inline constexpr int kResetSettleMaximum = 5;
inline constexpr int kFiveSecondMaximum = 600;  // alarm window and silence time-out
inline constexpr int kFiveSecondStep = 5;
[[nodiscard]] int SpinMaximum(int usual, int shown);

struct SwitchTimeBox {
    bool checked = true;
    QString text;

    friend bool operator==(const SwitchTimeBox&, const SwitchTimeBox&) = default;
};

// What the controls of the panel settings page hold.
struct PanelSettingsBoxes {
    SwitchTimeBox day;    // Giorno_Notte
    SwitchTimeBox night;  // Notte_Giorno
    int resetOff = 0;     // Riarmo_Spegnimento
    int resetSettle = 0;  // Riarmo_Stabilizzaz
    QString userCode;
    QString endCode;  // CodiceFineEstinzione
    int alarmWindowSeconds = 0;
    int silenceSeconds = 0;
    int warningDelay = 0;
    // The panel's clock; nullopt while the image holds none (0 days,
    // 0 minutes): a send then sets the panel to the computer's clock.
    std::optional<QDateTime> panelClock;

    friend bool operator==(const PanelSettingsBoxes&, const PanelSettingsBoxes&) = default;
};

// Which switch-time box held a time that was refused.
enum class SwitchTimeFault { Day, Night };

// The earliest and latest date the panel's 16-bit day count holds.
[[nodiscard]] QDate FirstPanelDate();
[[nodiscard]] QDate LastPanelDate();

// The rules of the panel settings page over the working image, without
// widgets. Every store goes straight into the image.
class PanelSettingsLogic {
public:
    PanelSettingsLogic(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente);

    // Rit_Avviso's limit by the firmware text (9999, from "1.2" 30), looked
    // up each time: a read's identity check may change the firmware while
    // the page is shown.
    [[nodiscard]] int warningDelayMaximum() const;

    [[nodiscard]] PanelSettingsBoxes show() const;
    // Writes every box into the image; a switch time no clock shows is
    // reported and leaves its two fields as they were.
    [[nodiscard]] std::optional<SwitchTimeFault> store(const PanelSettingsBoxes& boxes);

    // The clock button may set the panel back in time: its events after the
    // computer's time would then look older than ones already stored.
    [[nodiscard]] static bool ComputerClockEarlier(const QDateTime& computer,
                                                   const std::optional<QDateTime>& panel);

private:
    config::Tag_GlobalBuffer& image_;
    const config::Tag_Cliente& cliente_;
};

}  // namespace talvo::console
