// Outputs and panel settings: plain configuration memory and the clock.
#include "common/config/TimeUnits.h"
#include "common/panel/AddressMap.h"
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <array>

namespace talvo::transfer {

namespace {

constexpr int kOutputsMaximum = 5;
constexpr int kReadSettingsMaximum = 11;
constexpr int kSendSettingsMaximum = 12;

// An image holds a clock only when it was read from a panel (the database
// keeps none); day 0 minute 0 would set the panel to 1 January 2000, and the
// events it records afterwards would look older than those already saved,
// so the panel gets the computer's clock instead.
std::array<std::uint8_t, 4> clockBytes(const config::Tag_Centrale& c, const Clock& clock) {
    std::uint16_t days = c.DataCentrale;
    std::uint16_t minutes = c.OraCentrale;
    if (days == 0 && minutes == 0) {
        const QDateTime now = clock.currentDateTime();
        days = config::PanelDays(now.date()).value_or(0);
        minutes = config::PanelMinutes(QTime(now.time().hour(), now.time().minute()));
    }
    std::array<std::uint8_t, 4> bytes{};
    PutBigEndian16(days, std::span(bytes).first<2>());
    PutBigEndian16(minutes, std::span(bytes).last<2>());
    return bytes;
}

std::array<std::uint8_t, 6> switchTimeBytes(const config::Tag_Centrale& c) {
    std::array<std::uint8_t, 6> bytes{};
    PutBigEndian16(c.Giorno_Notte, std::span(bytes).subspan<0, 2>());
    PutBigEndian16(c.Notte_Giorno, std::span(bytes).subspan<2, 2>());
    PutBigEndian16(c.Codice, std::span(bytes).subspan<4, 2>());
    return bytes;
}

std::array<std::uint8_t, 2> word(std::uint16_t value) {
    std::array<std::uint8_t, 2> bytes{};
    PutBigEndian16(value, bytes);
    return bytes;
}

}  // namespace

bool ReadOutputs(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kOutputsMaximum, true)) return false;
    config::Tag_Uscite& u = image.Uscite;
    std::array<std::uint8_t, wire::kPatternsLength> patterns{};
    if (!run.fetch(wire::kPatternsAddress, patterns)) return false;
    u.PatternPreNac1 = patterns[0];
    u.PatternPreNac2 = patterns[1];
    u.PatternAllNac1 = patterns[2];
    u.PatternAllNac2 = patterns[3];
    u.PatternRele = patterns[4];
    if (!run.proceed()) return false;
    std::array<std::uint8_t, 2> pgm{};
    if (!run.fetch(wire::kPgmAddress, pgm)) return false;
    u.FunzionePGM = pgm[0];
    u.TacitUscite = pgm[1];
    if (!run.proceed()) return false;
    std::array<std::uint8_t, 1> delay{};
    if (!run.fetch(wire::kDelayTimeAddress, delay)) return false;
    u.TempoRitardo = delay[0];
    return run.proceed() && run.finish();
}

bool SendOutputs(link::TComm& port, const config::Tag_GlobalBuffer& image,
                 link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kOutputsMaximum, false)) return false;
    const config::Tag_Uscite& u = image.Uscite;
    const std::array<std::uint8_t, wire::kPatternsLength> patterns{
        u.PatternPreNac1, u.PatternPreNac2, u.PatternAllNac1, u.PatternAllNac2, u.PatternRele};
    if (!run.write(wire::kPatternsAddress, patterns)) return false;
    if (!run.write(wire::kPgmAddress, std::array<std::uint8_t, 2>{u.FunzionePGM, u.TacitUscite}))
        return false;
    if (!run.writeByte(wire::kDelayTimeAddress, u.TempoRitardo)) return false;
    return run.finish();
}

bool ReadPanelSettings(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kReadSettingsMaximum, true)) return false;
    config::Tag_Centrale& c = image.Centrale;
    std::array<std::uint8_t, 1> one{};
    if (!run.fetch(wire::kSilenceTimeoutAddress, one)) return false;
    c.TOut_Tacitazione = one[0];
    if (!run.proceed()) return false;
    if (!run.fetch(wire::kAlarmWindowAddress, one)) return false;
    c.Finestra_Allarme = one[0];
    if (!run.proceed()) return false;
    std::array<std::uint8_t, 2> two{};
    if (!run.fetch(wire::kResetTimesAddress, two)) return false;
    c.Riarmo_Spegnimento = two[0];
    c.Riarmo_Stabilizzaz = two[1];
    if (!run.proceed()) return false;
    std::array<std::uint8_t, 6> six{};
    if (!run.fetch(wire::kSwitchTimesAddress, six)) return false;
    c.Giorno_Notte = BigEndian16(std::span(six).subspan<0, 2>());
    c.Notte_Giorno = BigEndian16(std::span(six).subspan<2, 2>());
    c.Codice = BigEndian16(std::span(six).subspan<4, 2>());
    if (!run.proceed()) return false;
    std::array<std::uint8_t, 4> clock{};
    if (!run.fetch(panel::kClockAddress, clock)) return false;
    c.DataCentrale = BigEndian16(std::span(clock).first<2>());
    c.OraCentrale = BigEndian16(std::span(clock).last<2>());
    if (!run.proceed()) return false;
    if (!run.fetch(wire::kWarningDelayAddress, two)) return false;
    c.Rit_Avviso = BigEndian16(two);
    if (!run.proceed()) return false;
    if (!run.fetch(wire::kEndCodeAddress, two)) return false;
    c.CodiceFineEstinzione = BigEndian16(two);
    return run.proceed() && run.finish();
}

bool SendPanelSettings(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kSendSettingsMaximum, false)) return false;
    const config::Tag_Centrale& c = image.Centrale;
    if (!run.writeByte(wire::kSilenceTimeoutAddress, c.TOut_Tacitazione)) return false;
    if (!run.write(panel::kClockAddress, clockBytes(c, *params.clock))) return false;
    if (!run.writeByte(wire::kAlarmWindowAddress, c.Finestra_Allarme)) return false;
    if (!run.write(wire::kResetTimesAddress,
                   std::array<std::uint8_t, 2>{c.Riarmo_Spegnimento, c.Riarmo_Stabilizzaz}))
        return false;
    if (!run.write(wire::kSwitchTimesAddress, switchTimeBytes(c))) return false;
    if (!run.write(wire::kWarningDelayAddress, word(c.Rit_Avviso))) return false;
    if (!run.write(wire::kEndCodeAddress, word(c.CodiceFineEstinzione))) return false;
    return run.finish();
}

}  // namespace talvo::transfer
