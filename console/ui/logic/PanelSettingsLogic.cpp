#include "console/ui/logic/PanelSettingsLogic.h"

#include "common/config/TimeUnits.h"
#include "common/panel/Firmware.h"

#include <algorithm>
#include <limits>

namespace talvo::console {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

// Hours or minutes from two characters of the box; 0 when not a number.
int TwoDigits(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void ShowSwitchTime(std::uint16_t minutes, SwitchTimeBox& box) {
    box.checked = minutes != config::kSwitchTimeOff;
    box.text = SwitchTimeText(minutes);
}

// A refused time leaves the field and its automatic flag as they were.
bool StoreSwitchTime(const SwitchTimeBox& box, std::uint16_t& minutes, std::uint8_t& automatic) {
    if (!box.checked) {
        minutes = config::kSwitchTimeOff;
        automatic = 0;
        return true;
    }
    const std::optional<std::uint16_t> typed = SwitchMinutesFromText(box.text);
    if (!typed) return false;
    minutes = *typed;
    automatic = 1;
    return true;
}

}  // namespace

QString EmptySwitchTimeText() {
    return QStringLiteral("__") + kSwitchTimeSeparator + QStringLiteral("__");
}

QString SwitchTimeText(std::uint16_t minutes) {
    if (minutes == config::kSwitchTimeOff) return EmptySwitchTimeText();
    return QStringLiteral("%1%2%3")
        .arg(minutes / kMinutesPerHour, 2, 10, QLatin1Char('0'))
        .arg(kSwitchTimeSeparator)
        .arg(minutes % kMinutesPerHour, 2, 10, QLatin1Char('0'));
}

std::optional<std::uint16_t> SwitchMinutesFromText(const QString& text) {
    const qsizetype separator = text.indexOf(kSwitchTimeSeparator);
    QString hoursText;
    QString minutesText;
    if (separator >= 0) {
        hoursText =
            text.mid(std::max<qsizetype>(0, separator - 2), std::min<qsizetype>(2, separator));
        minutesText = text.mid(separator + 1, 2);
    }
    const int hours = TwoDigits(hoursText);
    const int minutes = TwoDigits(minutesText);
    if (hours < 0 || hours >= kHoursPerDay || minutes < 0 || minutes >= kMinutesPerHour)
        return std::nullopt;
    return static_cast<std::uint16_t>(hours * kMinutesPerHour + minutes);
}

QString BcdCodeText(std::uint16_t code) {
    const QString hex = QStringLiteral("%1").arg(code, kCodeDigits, 16, QLatin1Char('0'));
    for (QChar c : hex)
        if (!c.isDigit()) return {};
    return hex;
}

std::uint16_t BcdCodeFromText(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > std::numeric_limits<std::uint16_t>::max()) return 0;
    return static_cast<std::uint16_t>(value);
}

int SpinMaximum(int usual, int shown) { return std::max(usual, shown); }

QDate FirstPanelDate() { return config::PanelDate(0); }

QDate LastPanelDate() { return config::PanelDate(std::numeric_limits<std::uint16_t>::max()); }

PanelSettingsLogic::PanelSettingsLogic(config::Tag_GlobalBuffer& image,
                                       const config::Tag_Cliente& cliente)
    : image_(image), cliente_(cliente) {}

int PanelSettingsLogic::warningDelayMaximum() const {
    return panel::RitAvvisoMaximum(cliente_.Rel_firmware);
}

PanelSettingsBoxes PanelSettingsLogic::show() const {
    const config::Tag_Centrale& c = image_.Centrale;
    PanelSettingsBoxes boxes;
    boxes.resetOff = c.Riarmo_Spegnimento;
    boxes.resetSettle = c.Riarmo_Stabilizzaz;
    boxes.alarmWindowSeconds = config::FiveSecondSeconds(c.Finestra_Allarme);
    boxes.silenceSeconds = config::FiveSecondSeconds(c.TOut_Tacitazione);
    boxes.warningDelay = c.Rit_Avviso;
    if (panel::FirmwareTextAtLeast1_2(cliente_.Rel_firmware))
        boxes.warningDelay = std::min(boxes.warningDelay, warningDelayMaximum());
    ShowSwitchTime(c.Giorno_Notte, boxes.day);
    ShowSwitchTime(c.Notte_Giorno, boxes.night);
    boxes.userCode = BcdCodeText(c.Codice);
    boxes.endCode = BcdCodeText(c.CodiceFineEstinzione);
    if (c.DataCentrale != 0 || c.OraCentrale != 0) {
        const QTime time = config::PanelTime(c.OraCentrale);
        boxes.panelClock =
            QDateTime(config::PanelDate(c.DataCentrale), time.isValid() ? time : QTime(0, 0));
    }
    return boxes;
}

std::optional<SwitchTimeFault> PanelSettingsLogic::store(const PanelSettingsBoxes& boxes) {
    config::Tag_Centrale& c = image_.Centrale;
    c.Riarmo_Spegnimento = static_cast<std::uint8_t>(std::clamp(boxes.resetOff, 0, 255));
    c.Riarmo_Stabilizzaz = static_cast<std::uint8_t>(std::clamp(boxes.resetSettle, 0, 255));
    c.Finestra_Allarme = config::FiveSecondRaw(boxes.alarmWindowSeconds);
    c.TOut_Tacitazione = config::FiveSecondRaw(boxes.silenceSeconds);
    int warningDelay = std::clamp(boxes.warningDelay, 0, 0xFFFF);
    if (panel::FirmwareTextAtLeast1_2(cliente_.Rel_firmware))
        warningDelay = std::min(warningDelay, warningDelayMaximum());
    c.Rit_Avviso = static_cast<std::uint16_t>(warningDelay);
    c.Codice = BcdCodeFromText(boxes.userCode);
    c.CodiceFineEstinzione = BcdCodeFromText(boxes.endCode);
    if (boxes.panelClock) {
        // The date picker holds only dates the day count can carry.
        const std::optional<std::uint16_t> days = config::PanelDays(boxes.panelClock->date());
        if (days) c.DataCentrale = *days;
        c.OraCentrale = config::PanelMinutes(
            QTime(boxes.panelClock->time().hour(), boxes.panelClock->time().minute()));
    }
    std::optional<SwitchTimeFault> fault;
    if (!StoreSwitchTime(boxes.day, c.Giorno_Notte, c.Automatico_Giorno))
        fault = SwitchTimeFault::Day;
    if (!StoreSwitchTime(boxes.night, c.Notte_Giorno, c.Automatico_Notte) && !fault)
        fault = SwitchTimeFault::Night;
    return fault;
}

bool PanelSettingsLogic::ComputerClockEarlier(const QDateTime& computer,
                                              const std::optional<QDateTime>& panel) {
    return panel && computer < *panel;
}

}  // namespace talvo::console
