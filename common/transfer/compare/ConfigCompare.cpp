#include "common/transfer/compare/ConfigCompare.h"

#include "common/config/ConfigReset.h"
#include "common/config/Thresholds.h"
#include "common/config/TimeUnits.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/Firmware.h"
#include "common/panel/PanelModel.h"
#include "common/transfer/sections/WireCodec.h"

#include <algorithm>
#include <tuple>

namespace talvo::transfer {

namespace {

// How a value is written beside its field's name: as the page shows it.
enum class ValueKind {
    Number,
    ZoneTime,     // units of 5 s, capped at 600 s
    FiveSeconds,  // units of 5 s
    Threshold,    // the shown line threshold
    OnOff,
    Fitted,
    Steps,      // eight steps or bits, step 1 first: "11000000"
    TimeOfDay,  // minutes after midnight, 1440 and above: no switch
    BcdCode,    // four BCD digits
};

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The stored image as the panel would hold it after a send and read it
// back: the wire drops what the firmware cannot carry (Opt bit 5 below
// 1.1, valve times between steps of 5 s from 1.1 on, the newer module
// fields on a read that does not fetch them).
config::Tag_GlobalBuffer AsTheWireCarriesIt(const config::Tag_GlobalBuffer& stored,
                                            const CompareScope& scope) {
    config::Tag_GlobalBuffer sent = stored;
    for (int first = 0; first < config::kPanelZones; first += config::kZonesPerBoard)
        UnpackOptionPlanes(PackOptionPlanes(stored.Zone, first), sent.Zone, first,
                           scope.Rel_firmware);
    const int length = ModuleReadLength(scope.Rel_firmware, scope.TipoCentrale);
    for (std::size_t m = 0; m < sent.ModuliExt.size(); ++m) {
        const auto data = PackModule(stored.ModuliExt[m], scope.Rel_firmware);
        UnpackModule(std::span<const std::uint8_t>(data).first(at(length)), sent.ModuliExt[m],
                     scope.Rel_firmware);
    }
    return sent;
}

class Comparer {
public:
    Comparer(const config::Tag_GlobalBuffer& panel, const config::Tag_GlobalBuffer& stored,
             const CompareScope& scope, const std::function<QString(int)>& text)
        : panel_(panel),
          stored_(stored),
          sent_(AsTheWireCarriesIt(stored, scope)),
          scope_(scope),
          text_(text),
          model_(
              panel::PanelTypeFromByte(scope.TipoCentrale).value_or(panel::PanelTypeCode::Talvo4)) {
    }

    std::vector<FieldDifference> run() {
        const bool remote = panel::HasRemoteDevices(model_);
        if (wanted(Section::Expansions) && remote)
            devices(Section::Expansions, "Espansioni", panel_.Espansioni, sent_.Espansioni,
                    config::kExpansionNameText, false);
        if (wanted(Section::Modules)) modules();
        if (wanted(Section::PowerStations) && remote)
            devices(Section::PowerStations, "Stazioni", panel_.Stazioni, sent_.Stazioni,
                    config::kStationNameText, true);
        if (wanted(Section::RemoteDevices) && remote) {
            devices(Section::RemoteDevices, "Lcds", panel_.Lcds, sent_.Lcds, config::kLcdNameText,
                    true);
            devices(Section::RemoteDevices, "Sinottici", panel_.Sinottici, sent_.Sinottici,
                    config::kSynopticNameText, true);
        }
        if (wanted(Section::Zones)) zones();
        if (wanted(Section::Outputs)) outputs();
        if (wanted(Section::PanelSettings)) panelSettings();
        return std::move(differences_);
    }

private:
    [[nodiscard]] bool wanted(Section section) const { return scope_.sections.contains(section); }
    [[nodiscard]] bool firmwareAtLeast1_1() const {
        return panel::FirmwareAtLeast(scope_.Rel_firmware, panel::FirmwareLevel::Release1_1);
    }

    // `shown` is the stored value as the user entered it; `sent` the same
    // value as the wire carries it, which is what the panel is compared with.
    void field(Section section, const QString& key, const QString& name, ValueKind kind,
               std::int64_t panelValue, std::int64_t sentValue, std::int64_t shownValue) {
        if (panelValue == sentValue) return;
        differences_.push_back(
            {section, key, name, format(kind, panelValue), format(kind, shownValue)});
    }
    void field(Section section, const QString& key, const QString& name, ValueKind kind,
               std::int64_t panelValue, std::int64_t sentValue) {
        field(section, key, name, kind, panelValue, sentValue, sentValue);
    }

    [[nodiscard]] QString format(ValueKind kind, std::int64_t value) const {
        switch (kind) {
            case ValueKind::Number:
                return QString::number(value);
            case ValueKind::ZoneTime:
                return QString::number(config::ZoneTimeSeconds(static_cast<std::uint8_t>(value)));
            case ValueKind::FiveSeconds:
                return QString::number(config::FiveSecondSeconds(static_cast<std::uint8_t>(value)));
            case ValueKind::Threshold:
                return config::ThresholdText(static_cast<std::uint8_t>(value));
            case ValueKind::OnOff:
                return text_(value != 0 ? i18n::kOnText : i18n::kOffText);
            case ValueKind::Fitted:
                return text_(value != 0 ? i18n::kFittedValueText : i18n::kNotFittedText);
            case ValueKind::Steps: {
                QString steps;
                for (int bit = 0; bit < 8; ++bit)
                    steps += QLatin1Char(((value >> bit) & 1) != 0 ? '1' : '0');
                return steps;
            }
            case ValueKind::TimeOfDay: {
                const QTime time = config::PanelTime(static_cast<std::uint16_t>(value));
                return time.isValid() ? time.toString(QStringLiteral("HH:mm"))
                                      : text_(i18n::kNoAutomaticSwitchText);
            }
            case ValueKind::BcdCode:
                return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
        }
        return {};
    }

    // "Zone 3 - Pre-alarm time (s)"
    [[nodiscard]] QString named(int entityText, int index, int fieldText) const {
        return QStringLiteral("%1 %2 - %3")
            .arg(text_(entityText))
            .arg(index + 1)
            .arg(text_(fieldText));
    }

    template <class Devices>
    void devices(Section section, const char* member, const Devices& panel, const Devices& sent,
                 int nameText, bool blankBeforeNumber) {
        for (std::size_t i = 0; i < panel.size(); ++i) {
            const QString entity = blankBeforeNumber
                                       ? QStringLiteral("%1 %2").arg(text_(nameText)).arg(i + 1)
                                       : text_(nameText) + QString::number(i + 1);
            field(section, QStringLiteral("%1[%2].Presente").arg(QLatin1String(member)).arg(i),
                  entity + QStringLiteral(" - ") + text_(i18n::kFittedFieldText), ValueKind::Fitted,
                  panel[i].Presente != 0, sent[i].Presente != 0);
        }
    }

    void modules() {
        const bool newer = firmwareAtLeast1_1();
        const ValueKind preKind = newer ? ValueKind::Number : ValueKind::FiveSeconds;
        for (int m = 0; m < panel::ExtinguishingModuleCount(model_); ++m) {
            const config::Tag_ModuloExt& p = panel_.ModuliExt[at(m)];
            const config::Tag_ModuloExt& s = sent_.ModuliExt[at(m)];
            const QString key = QStringLiteral("ModuliExt[%1].").arg(m);
            const auto name = [&](int fieldText) {
                return named(config::kModuleNameText, m, fieldText);
            };
            field(Section::Modules, key + QStringLiteral("Presente"), name(i18n::kFittedFieldText),
                  ValueKind::Fitted, p.Presente != 0, s.Presente != 0);
            // A module on one side only moves whole with the presence.
            if (p.Presente == 0 || s.Presente == 0) continue;
            field(Section::Modules, key + QStringLiteral("ElettroOn"),
                  name(i18n::kValveTimeFieldText), ValueKind::Number, p.ElettroOn, s.ElettroOn,
                  stored_.ModuliExt[at(m)].ElettroOn);
            field(Section::Modules, key + QStringLiteral("Preestinz"),
                  name(i18n::kPreExtinguishingFieldText), preKind, p.Preestinz, s.Preestinz);
            const std::array<std::pair<const char*, std::uint8_t config::Tag_ModuloExt::*>, 4>
                starts{{{"Zone_A", &config::Tag_ModuloExt::Zone_A},
                        {"Zone_B", &config::Tag_ModuloExt::Zone_B},
                        {"Zone_C", &config::Tag_ModuloExt::Zone_C},
                        {"Zone_D", &config::Tag_ModuloExt::Zone_D}}};
            for (std::size_t g = 0; g < starts.size(); ++g)
                field(Section::Modules, key + QLatin1String(starts[g].first),
                      name(i18n::kStartZonesAText + static_cast<int>(g)), ValueKind::Steps,
                      p.*starts[g].second, s.*starts[g].second);
            field(Section::Modules, key + QStringLiteral("Opzioni_A"),
                  name(i18n::kOptionsAFieldText), ValueKind::Steps, p.Opzioni_A, s.Opzioni_A);
            field(Section::Modules, key + QStringLiteral("Opzioni_B"),
                  name(i18n::kOptionsBFieldText), ValueKind::Steps, p.Opzioni_B, s.Opzioni_B);
            if (!newer) continue;
            field(Section::Modules, key + QStringLiteral("TInibizioneReset"),
                  name(i18n::kResetInhibitFieldText), ValueKind::Number, p.TInibizioneReset,
                  s.TInibizioneReset);
            field(Section::Modules, key + QStringLiteral("TPreestinzManuale"),
                  name(i18n::kManualPreExtinguishingFieldText), ValueKind::Number,
                  p.TPreestinzManuale, s.TPreestinzManuale);
        }
    }

    void zone(int z) {
        const config::Tag_Zona& p = panel_.Zone[at(z)];
        const config::Tag_Zona& s = sent_.Zone[at(z)];
        const QString key = QStringLiteral("Zone[%1].").arg(z);
        const auto name = [&](int fieldText) { return named(config::kZoneNameText, z, fieldText); };
        field(Section::Zones, key + QStringLiteral("TPreallarme"), name(i18n::kPreAlarmText),
              ValueKind::ZoneTime, p.TPreallarme, s.TPreallarme);
        field(Section::Zones, key + QStringLiteral("TRicognizione"), name(i18n::kInvestigationText),
              ValueKind::ZoneTime, p.TRicognizione, s.TRicognizione);
        const std::array<std::tuple<const char*, std::uint8_t config::Tag_Zona::*, int>, 4>
            thresholds{{{"Sapri", &config::Tag_Zona::Sapri, i18n::kOpenStandbyText},
                        {"Srial", &config::Tag_Zona::Srial, i18n::kStandbyAlarmText},
                        {"Salca", &config::Tag_Zona::Salca, i18n::kAlarmShortText},
                        {"Scaco", &config::Tag_Zona::Scaco, i18n::kAlarmCallPointText}}};
        for (const auto& [member, pointer, fieldText] : thresholds)
            field(Section::Zones, key + QLatin1String(member), name(fieldText),
                  ValueKind::Threshold, p.*pointer, s.*pointer);
        // Bit n of Opt is the page's box n+1; bit 7 is named by the type bit 5 gives it.
        const bool doubleOutput = firmwareAtLeast1_1() && ((s.Opt >> 5) & 1) != 0;
        const std::array<int, 8> optionText{
            i18n::kAlarmVerificationText,
            i18n::kDetectionZoneText,
            i18n::kSilenceableOutputText,
            i18n::kPreAlarmOutputText,
            i18n::kNacOutputsText,
            i18n::kDoubleOutputGasText,
            i18n::kMixedCallPointsText,
            doubleOutput ? i18n::kOutputPassThroughText : i18n::kGasDetectorZoneText};
        for (int bit = 0; bit < 8; ++bit)
            field(Section::Zones, key + QStringLiteral("Opt.bit%1").arg(bit),
                  name(optionText[at(bit)]), ValueKind::OnOff, (p.Opt >> bit) & 1,
                  (s.Opt >> bit) & 1);
    }

    void zones() {
        const int onBoard = std::min(panel::ZoneCount(model_), config::kZonesPerBoard);
        for (int z = 0; z < onBoard; ++z) zone(z);
        if (!panel::HasRemoteDevices(model_)) return;
        for (int board = 0; board < config::kExpansionEntries; ++board) {
            const bool onPanel = panel_.Espansioni[at(board)].Presente != 0;
            const bool inStored = sent_.Espansioni[at(board)].Presente != 0;
            const int first = ExpansionFirstZone(board);
            if (onPanel && inStored) {
                for (int z = first; z < first + config::kZonesPerBoard; ++z) zone(z);
            } else if (inStored) {
                // The panel has not the board, so its zones could not be
                // read; a send of the board must carry them.
                differences_.push_back(
                    {Section::Zones, QStringLiteral("Espansioni[%1].Zone").arg(board),
                     text_(i18n::kBoardZonesText)
                         .arg(first + 1)
                         .arg(first + config::kZonesPerBoard),
                     text_(i18n::kNotFittedText), text_(i18n::kFittedValueText)});
            }
        }
    }

    void outputs() {
        const config::Tag_Uscite& p = panel_.Uscite;
        const config::Tag_Uscite& s = sent_.Uscite;
        using U = config::Tag_Uscite;
        const std::array<std::tuple<const char*, std::uint8_t U::*, int, ValueKind>, 8> fields{{
            {"PatternPreNac1", &U::PatternPreNac1, i18n::kNac1PreAlarmPatternText,
             ValueKind::Steps},
            {"PatternPreNac2", &U::PatternPreNac2, i18n::kNac2PreAlarmPatternText,
             ValueKind::Steps},
            {"PatternAllNac1", &U::PatternAllNac1, i18n::kNac1AlarmPatternText, ValueKind::Steps},
            {"PatternAllNac2", &U::PatternAllNac2, i18n::kNac2AlarmPatternText, ValueKind::Steps},
            {"PatternRele", &U::PatternRele, i18n::kRelayPatternText, ValueKind::Steps},
            {"TempoRitardo", &U::TempoRitardo, i18n::kTelecomDelayFieldText,
             ValueKind::FiveSeconds},
            {"FunzionePGM", &U::FunzionePGM, i18n::kPgmFunctionsText, ValueKind::Steps},
            {"TacitUscite", &U::TacitUscite, i18n::kNotSilenceableOutputsText, ValueKind::Steps},
        }};
        for (const auto& [member, pointer, fieldText, kind] : fields)
            field(Section::Outputs, QStringLiteral("Uscite.") + QLatin1String(member),
                  text_(fieldText), kind, p.*pointer, s.*pointer);
    }

    void panelSettings() {
        const config::Tag_Centrale& p = panel_.Centrale;
        const config::Tag_Centrale& s = sent_.Centrale;
        using C = config::Tag_Centrale;
        const auto one = [&](const char* member, auto C::*pointer, int fieldText, ValueKind kind) {
            field(Section::PanelSettings, QStringLiteral("Centrale.") + QLatin1String(member),
                  text_(fieldText), kind, p.*pointer, s.*pointer);
        };
        // In the order the section reads them; the clock is left out.
        one("TOut_Tacitazione", &C::TOut_Tacitazione, i18n::kSilenceTimeoutFieldText,
            ValueKind::FiveSeconds);
        one("Finestra_Allarme", &C::Finestra_Allarme, i18n::kAlarmWindowFieldText,
            ValueKind::FiveSeconds);
        one("Riarmo_Spegnimento", &C::Riarmo_Spegnimento, i18n::kResetOffTimeFieldText,
            ValueKind::Number);
        one("Riarmo_Stabilizzaz", &C::Riarmo_Stabilizzaz, i18n::kResetSettleTimeFieldText,
            ValueKind::Number);
        one("Giorno_Notte", &C::Giorno_Notte, i18n::kNightToDayFieldText, ValueKind::TimeOfDay);
        one("Notte_Giorno", &C::Notte_Giorno, i18n::kDayToNightFieldText, ValueKind::TimeOfDay);
        one("Codice", &C::Codice, i18n::kUserCodeFieldText, ValueKind::BcdCode);
        one("Rit_Avviso", &C::Rit_Avviso, i18n::kWarningDelayFieldText, ValueKind::Number);
        one("CodiceFineEstinzione", &C::CodiceFineEstinzione, i18n::kEndCodeFieldText,
            ValueKind::BcdCode);
    }

    const config::Tag_GlobalBuffer& panel_;
    const config::Tag_GlobalBuffer& stored_;
    const config::Tag_GlobalBuffer sent_;
    const CompareScope& scope_;
    const std::function<QString(int)>& text_;
    const panel::PanelTypeCode model_;
    std::vector<FieldDifference> differences_;
};

}  // namespace

std::vector<FieldDifference> CompareImages(const config::Tag_GlobalBuffer& panel,
                                           const config::Tag_GlobalBuffer& stored,
                                           const CompareScope& scope,
                                           const std::function<QString(int)>& text) {
    return Comparer(panel, stored, scope, text).run();
}

SectionSet SectionsThatDiffer(std::span<const FieldDifference> differences) {
    SectionSet sections;
    for (const FieldDifference& difference : differences) sections.insert(difference.section);
    return sections;
}

}  // namespace talvo::transfer
