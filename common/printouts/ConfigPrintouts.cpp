#include "common/printouts/ConfigPrintouts.h"

#include "common/config/ModuleOptions.h"
#include "common/config/Thresholds.h"
#include "common/config/TimeUnits.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/PanelModel.h"
#include "common/report/InstallerPicture.h"
#include "common/report/TextMeasure.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace talvo::printouts {

namespace {

using config::Tag_GlobalBuffer;
using report::TableColumn;
using report::TableRecords;

bool Bit(unsigned value, int bit) { return ((value >> bit) & 1U) != 0; }

// Builds the line records of a section: cells go into the current record,
// `post` closes it and starts an empty one.
class Lines {
public:
    Lines(TableRecords& table, std::size_t columns) : table_(table), columns_(columns) {
        current_.resize(static_cast<qsizetype>(columns));
    }
    void set(int column, const QString& cell) { current_[column - 1] = cell; }
    void post() {
        table_.lines.push_back(current_);
        current_ = QStringList();
        current_.resize(static_cast<qsizetype>(columns_));
    }

private:
    TableRecords& table_;
    std::size_t columns_;
    QStringList current_;
};

class Builder {
public:
    Builder(const config::Tag_Cliente& cliente, const Tag_GlobalBuffer& image,
            const TextLookup& text, const QLocale& locale)
        : cliente_(cliente), image_(image), text_(text), locale_(locale) {}

    TableRecords build(PrintSection section) const {
        switch (section) {
            case PrintSection::Expansions:
                // Titled as the page: the default name's prefix ("Expansion #")
                // is no title.
                return devices(i18n::kExpansionsTitleText, 80, 140, image_.Espansioni);
            case PrintSection::Modules:
                return modules();
            case PrintSection::PowerStations:
                return devices(i18n::kPowerStationsTitleText, 20, 500, image_.Stazioni);
            case PrintSection::RemoteModules:
                return remoteModules();
            case PrintSection::Zones:
                return zones();
            case PrintSection::Outputs:
                return outputs();
            case PrintSection::Panel:
                return panelSettings();
        }
        return {};
    }

private:
    QString t(int number) const { return text_(number); }
    QString yesNo(bool yes) const { return t(yes ? i18n::kYesText : i18n::kNoText); }
    QString joined(int first, int second) const { return t(first) + QLatin1Char('-') + t(second); }
    QString spaced(int first, int second) const { return t(first) + QLatin1Char(' ') + t(second); }

    TableRecords table(int title, std::vector<TableColumn> columns) const {
        return TableRecords{t(title), std::move(columns), {}};
    }

    template <std::size_t N>
    TableRecords devices(int title, int fittedWidth, int nameWidth,
                         const std::array<config::Tag_Dispositivo, N>& entries) const {
        TableRecords result = table(
            title, {{t(i18n::kFittedText), fittedWidth}, {t(i18n::kNameColumnText), nameWidth}});
        for (const config::Tag_Dispositivo& device : entries)
            result.lines.push_back({yesNo(device.Presente != 0), device.Descrizione});
        return result;
    }

    TableRecords remoteModules() const {
        TableRecords result = devices(i18n::kRemoteDevicesTitleText, 20, 150, image_.Lcds);
        for (const config::Tag_Dispositivo& device : image_.Sinottici)
            result.lines.push_back({yesNo(device.Presente != 0), device.Descrizione});
        return result;
    }

    QString moduleZones(const config::Tag_ModuloExt& module) const {
        const std::array<std::uint8_t, 4> groups{module.Zone_A, module.Zone_B, module.Zone_C,
                                                 module.Zone_D};
        QString zones;
        for (int zone = 0; zone < 32; ++zone)
            if (Bit(groups[static_cast<std::size_t>(zone / 8)], zone % 8))
                zones += QLatin1Char(' ') + QString::number(zone + 1);
        return zones;
    }

    QString modeText(const config::Tag_ModuloExt& module) const {
        switch (config::ActivationModeOf(module)) {
            case config::ActivationMode::Or:
                return t(i18n::kModeOrText);
            case config::ActivationMode::And:
                return t(i18n::kModeAndText);
            case config::ActivationMode::All:
                return t(i18n::kModeAllText);
        }
        return {};
    }

    TableRecords modules() const {
        TableRecords result =
            table(i18n::kModulesTitleText, {{t(i18n::kFittedText), 20},
                                            {t(i18n::kNameColumnText), 140},
                                            {t(i18n::kValveTimeText), 90},
                                            {t(i18n::kPreExtinguishingText), 90},
                                            {t(i18n::kNoTimeLimitText), 90},
                                            {t(i18n::kZonesTitleText), 200},
                                            {t(i18n::kActivationModeGroupText), 90},
                                            {t(i18n::kInputsColumnText), 250}});
        Lines lines(result, result.columns.size());
        for (const config::Tag_ModuloExt& module : image_.ModuliExt) {
            lines.set(1, yesNo(module.Presente != 0));
            lines.set(2, module.Descrizione);
            lines.set(3, QString::number(module.ElettroOn));
            lines.set(4, QString::number(
                             config::PreestinzSeconds(module.Preestinz, cliente_.Rel_firmware)));
            lines.set(5, yesNo(module.ElettroOn == 0));
            lines.set(6, moduleZones(module));
            lines.set(7, modeText(module));
            // Inputs wired closed at rest: manual extinguishing, inhibit,
            // pressure switch (Opzioni_A bits 4-6), then the pressure
            // switch's confirmation (Opzioni_B bit 1); one line each.
            const std::array<std::pair<bool, QString>, 4> inputs{{
                {Bit(module.Opzioni_A, 4),
                 spaced(i18n::kManualExtinguishingGroupText, i18n::kClosedAtRestText)},
                {Bit(module.Opzioni_A, 5),
                 spaced(i18n::kInhibitGroupText, i18n::kClosedAtRestText)},
                {Bit(module.Opzioni_A, 6),
                 spaced(i18n::kPressureSwitchGroupText, i18n::kClosedAtRestText)},
                {Bit(module.Opzioni_B, 1),
                 spaced(i18n::kPressureSwitchGroupText, i18n::kPressureConfirmText)},
            }};
            for (const auto& [wired, entry] : inputs) {
                if (!wired) continue;
                lines.set(8, entry);
                lines.post();
            }
            lines.post();
        }
        return result;
    }

    // The board column as the zones page shows it.
    QString boardText(int zone) const {
        const int board = zone / config::kZonesPerBoard;
        if (board == 0 ||
            cliente_.TipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
            return t(i18n::kPanelBoardText);
        const config::Tag_Espansione& expansion =
            image_.Espansioni.at(static_cast<std::size_t>(board - 1));
        return expansion.Presente != 0 ? expansion.Descrizione : t(i18n::kMissingExpansionText);
    }

    QString optionText(const config::Tag_Zona& zone, int bit) const {
        switch (bit) {
            case 0:
                return t(i18n::kAlarmVerificationText);
            case 1:
                return t(i18n::kDetectionZoneText);
            case 2:
                return t(i18n::kSilenceableOutputText);
            case 3:
                return t(i18n::kPreAlarmOutputText);
            case 4:
                return t(i18n::kNacOutputsText);
            case 5:
                return t(i18n::kDoubleOutputGasText);
            case 6:
                return t(i18n::kMixedCallPointsText);
            default:
                // Bit 7 means pass-through on a double-output zone.
                return t(Bit(zone.Opt, 5) ? i18n::kOutputPassThroughText
                                          : i18n::kGasDetectorZoneText);
        }
    }

    int zoneCount() const {
        const auto model = panel::PanelTypeFromByte(cliente_.TipoCentrale);
        return model ? panel::ZoneCount(*model) : 0;
    }

    TableRecords zones() const {
        TableRecords result = table(i18n::kZonesTitleText, {{t(i18n::kZoneColumnText), 20},
                                                            {t(i18n::kBoardColumnText), 90},
                                                            {t(i18n::kZoneNameColumnText), 90},
                                                            {t(i18n::kOptionsGroupText), 150},
                                                            {t(i18n::kPreAlarmText), 80},
                                                            {t(i18n::kInvestigationText), 80},
                                                            {t(i18n::kOpenStandbyText), 110},
                                                            {t(i18n::kStandbyAlarmText), 110},
                                                            {t(i18n::kAlarmCallPointText), 110},
                                                            {t(i18n::kAlarmShortText), 90}});
        Lines lines(result, result.columns.size());
        for (int index = 0; index < zoneCount(); ++index) {
            const config::Tag_Zona& zone = image_.Zone.at(static_cast<std::size_t>(index));
            lines.set(1, QString::number(index + 1));
            lines.set(2, boardText(index));
            lines.set(3, zone.Descrizione);
            lines.set(5, QString::number(config::FiveSecondSeconds(zone.TPreallarme)));
            lines.set(6, QString::number(config::FiveSecondSeconds(zone.TRicognizione)));
            lines.set(7, config::ThresholdText(zone.Sapri));
            lines.set(8, config::ThresholdText(zone.Srial));
            lines.set(9, config::ThresholdText(zone.Scaco));
            lines.set(10, config::ThresholdText(zone.Salca));
            for (int bit = 0; bit < 8; ++bit) {
                if (!Bit(zone.Opt, bit)) continue;
                lines.set(4, optionText(zone, bit));
                lines.post();
            }
            lines.post();
        }
        return result;
    }

    static QString Pattern(std::uint8_t steps) {
        QString pattern;
        for (int step = 0; step < 8; ++step)
            pattern += Bit(steps, step) ? QLatin1Char('O') : QLatin1Char('-');
        return pattern;
    }

    TableRecords outputs() const {
        TableRecords result =
            table(i18n::kOutputsTitleText,
                  {{joined(i18n::kNac1PatternGroupText, i18n::kPreAlarmPatternText), 150},
                   {joined(i18n::kNac1PatternGroupText, i18n::kAlarmPatternText), 100},
                   {joined(i18n::kNac2PatternGroupText, i18n::kPreAlarmPatternText), 150},
                   {joined(i18n::kNac2PatternGroupText, i18n::kAlarmPatternText), 100},
                   {joined(i18n::kRelayPatternGroupText, i18n::kAlarmPatternText), 100},
                   {t(i18n::kPgmAlarmText), 50},
                   {t(i18n::kPgmGroupText), 100},
                   {t(i18n::kTelecomDelayText), 100}});
        const config::Tag_Uscite& out = image_.Uscite;
        Lines lines(result, result.columns.size());
        lines.set(1, Pattern(out.PatternPreNac1));
        lines.set(2, Pattern(out.PatternAllNac1));
        lines.set(3, Pattern(out.PatternPreNac2));
        lines.set(4, Pattern(out.PatternAllNac2));
        lines.set(5, Pattern(out.PatternRele));
        // The column is headed "On alarm": the PGM output's alarm function,
        // not whether the relay can be silenced.
        lines.set(6, yesNo(Bit(out.FunzionePGM, 0)));
        lines.set(8, QString::number(config::FiveSecondSeconds(out.TempoRitardo)));
        for (int bit = 0; bit < 7; ++bit) {
            if (!Bit(out.FunzionePGM, bit)) continue;
            lines.set(7, t(bit == 0 ? i18n::kPgmAlarmText : i18n::kPgmPreAlarmText + bit - 1));
            lines.post();
        }
        lines.post();
        return result;
    }

    QString timeSeparator() const {
        for (const QChar c : locale_.timeFormat(QLocale::ShortFormat))
            if (!c.isLetter() && !c.isSpace()) return QString(c);
        return QStringLiteral(":");
    }

    QString switchTime(std::uint16_t minutes) const {
        if (minutes >= 24 * 60) return {};
        return QStringLiteral("%1%2%3")
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(timeSeparator())
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }

    QString panelDateTime(const config::Tag_Centrale& panel) const {
        const QTime time = config::PanelTime(panel.OraCentrale);
        const QString sep = timeSeparator();
        const QString clock = time.isValid()
                                  ? time.toString(QStringLiteral("hh") + sep +
                                                  QStringLiteral("mm") + sep + QStringLiteral("ss"))
                                  : QString();
        return locale_.toString(config::PanelDate(panel.DataCentrale), QLocale::ShortFormat) +
               QLatin1Char(' ') + clock;
    }

    TableRecords panelSettings() const {
        TableRecords result =
            table(i18n::kPanelText, {{spaced(i18n::kDayToNightText, i18n::kAutomaticText), 90},
                                     {spaced(i18n::kNightToDayText, i18n::kAutomaticText), 90},
                                     {t(i18n::kDayToNightText), 90},
                                     {t(i18n::kNightToDayText), 90},
                                     {t(i18n::kResetOffText), 70},
                                     {t(i18n::kResetSettleText), 90},
                                     {t(i18n::kUserCodeGroupText), 90},
                                     {t(i18n::kAlarmWindowGroupText), 80},
                                     {t(i18n::kSilenceTimeoutGroupText), 80},
                                     {t(i18n::kWarningDelayGroupText), 90},
                                     {t(i18n::kPanelClockGroupText), 140}});
        const config::Tag_Centrale& panel = image_.Centrale;
        Lines lines(result, result.columns.size());
        lines.set(1, yesNo(panel.Automatico_Giorno != 0));
        lines.set(2, yesNo(panel.Automatico_Notte != 0));
        if (panel.Automatico_Giorno != 0) lines.set(3, switchTime(panel.Giorno_Notte));
        if (panel.Automatico_Notte != 0) lines.set(4, switchTime(panel.Notte_Giorno));
        lines.set(5, QString::number(panel.Riarmo_Spegnimento));
        lines.set(6, QString::number(panel.Riarmo_Stabilizzaz));
        // Four BCD digits: the hexadecimal digits are the code's digits.
        lines.set(7, QStringLiteral("%1").arg(panel.Codice, 4, 16, QLatin1Char('0')).toUpper());
        lines.set(8, QString::number(config::FiveSecondSeconds(panel.Finestra_Allarme)));
        lines.set(9, QString::number(config::FiveSecondSeconds(panel.TOut_Tacitazione)));
        lines.set(10, QString::number(panel.Rit_Avviso));
        lines.set(11, panelDateTime(panel));
        lines.post();
        return result;
    }

    const config::Tag_Cliente& cliente_;
    const Tag_GlobalBuffer& image_;
    const TextLookup& text_;
    const QLocale& locale_;
};

}  // namespace

const std::vector<PrintSection>& AllPrintSections() {
    static const std::vector<PrintSection> sections{
        PrintSection::Expansions,    PrintSection::Modules, PrintSection::PowerStations,
        PrintSection::RemoteModules, PrintSection::Zones,   PrintSection::Outputs,
        PrintSection::Panel};
    return sections;
}

bool PrintsOnModel(PrintSection section, std::uint8_t tipoCentrale) {
    if (section != PrintSection::PowerStations && section != PrintSection::RemoteModules)
        return true;
    return tipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
}

std::optional<PrintSection> PrintSectionFromName(const QString& name) {
    static const std::array<std::pair<const char*, PrintSection>, 7> kNames{{
        {"expansions", PrintSection::Expansions},
        {"modules", PrintSection::Modules},
        {"stations", PrintSection::PowerStations},
        {"remote", PrintSection::RemoteModules},
        {"zones", PrintSection::Zones},
        {"outputs", PrintSection::Outputs},
        {"panel", PrintSection::Panel},
    }};
    const QString key = name.trimmed().toLower();
    for (const auto& [word, section] : kNames)
        if (key == QLatin1String(word) || key == QString::number(static_cast<int>(section)))
            return section;
    return std::nullopt;
}

void FitColumnsToHeadings(report::TableRecords& table, double bodyWidth) {
    const QFont font = report::HeadingFont();
    const std::size_t count = table.columns.size();
    std::vector<int> needed(count, 0);
    double total = 0;
    for (std::size_t c = 0; c < count; ++c) {
        report::TableColumn& column = table.columns[c];
        const QString heading = report::StyleOfColumn(column.heading).heading;
        for (const QString& word :
             heading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            needed[c] =
                std::max(needed[c], static_cast<int>(std::ceil(report::TextWidth(word, font))) + 1);
        column.width = std::max(column.width, needed[c]);
        total += column.width + (c > 0 ? report::kTableColumnGap : 0);
    }
    // Too wide for the page: the columns wider than their heading needs give
    // back their share of the excess.
    double excess = total - bodyWidth;
    double slack = 0;
    for (std::size_t c = 0; c < count; ++c) slack += table.columns[c].width - needed[c];
    if (excess <= 0 || slack <= 0) return;
    excess = std::min(excess, slack);
    for (std::size_t c = 0; c < count; ++c) {
        report::TableColumn& column = table.columns[c];
        const double share = excess * (column.width - needed[c]) / slack;
        column.width = std::max(needed[c], column.width - static_cast<int>(std::ceil(share)));
    }
}

report::TableRecords SectionRecords(PrintSection section, const config::Tag_Cliente& cliente,
                                    const config::Tag_GlobalBuffer& image, const TextLookup& text,
                                    const QLocale& locale) {
    return Builder(cliente, image, text, locale).build(section);
}

report::ReportFrame ConsoleReportFrame(const config::Tag_Cliente& cliente,
                                       const Tag_ImpStampa& settings, const QImage& logo,
                                       const QDateTime& printedAt, const TextLookup& text,
                                       const QLocale& locale) {
    report::ReportFrame frame;
    frame.orientation = report::Orientation::Landscape;
    frame.logo = logo;
    frame.customerLines = {cliente.CodiceCliente + QLatin1Char(' ') + cliente.Nome,
                           cliente.Indirizzo, cliente.Comune, cliente.Telefono};
    frame.installerLines = InstallerLines(settings);
    frame.installerPicture = report::InstallerPicture(settings);
    frame.installerPictureSize = QSizeF(settings.BitMap.W, settings.BitMap.H);
    frame.printedAt =
        text(i18n::kPrintedOnText).arg(locale.toString(printedAt, QLocale::ShortFormat));
    frame.pageFormat = text(i18n::kPageOfText);
    return frame;
}

report::Report ConfigurationReport(const std::vector<PrintSection>& sections,
                                   const config::Tag_Cliente& cliente,
                                   const config::Tag_GlobalBuffer& image,
                                   const report::ReportFrame& frame, const TextLookup& text,
                                   const QLocale& locale) {
    std::vector<report::TableRecords> tables;
    tables.reserve(sections.size());
    for (PrintSection section : sections) {
        tables.push_back(SectionRecords(section, cliente, image, text, locale));
        FitColumnsToHeadings(tables.back(), report::A4Page(frame.orientation).bodyWidth());
    }
    return report::BuildTableReport(tables, frame);
}

}  // namespace talvo::printouts
