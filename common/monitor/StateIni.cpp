#include "common/monitor/StateIni.h"

#include "common/helpers/TextHelpers.h"

namespace talvo::monitor {
namespace {

const QString kLanguage = QStringLiteral("Language");
const QString kOptions = QStringLiteral("Options");

QString PanelSection(int panel) { return QStringLiteral("Panel%1").arg(panel + 1); }

// The numbered description keys of one panel in file order, each with its
// field: one list serves reading and writing, so both keep the same order.
template <typename Panel, typename Visit>
void ForEachDescription(Panel& panel, Visit&& visit) {
    const auto run = [&](const char* key, auto& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            visit(QString::fromLatin1(key) + QString::number(i + 1), fields[i]);
    };
    run("Zona", panel.Zone);
    run("Estinzione", panel.Estinzione);
    run("Espansione", panel.Espansione);
    run("PowerSupply", panel.PowerSupply);
    run("LCD", panel.LCD);
    run("Repeater", panel.Repeater);
}

QString DestinationKey(std::size_t i) { return QStringLiteral("Destination%1").arg(i + 1); }

}  // namespace

void ReadStateIni(const IniFile& ini, MonitorState& state, std::vector<StateNotice>& notices) {
    const MonitoredPanel defaults;
    for (int p = 0; p < kPanelCount; ++p) {
        MonitoredPanel& panel = state.panels[static_cast<std::size_t>(p)];
        const QString section = PanelSection(p);
        panel.Name = ini.readString(section, QStringLiteral("Name"));
        panel.Com = ini.readInteger(section, QStringLiteral("Com"), defaults.Com);
        panel.L2Code = ini.readInteger(section, QStringLiteral("L2Code"), defaults.L2Code);
        ForEachDescription(panel, [&](const QString& key, QString& field) {
            field = ini.readString(section, key);
        });
    }

    const QString language =
        ini.readString(kLanguage, kLanguage, QString::fromLatin1(kDefaultLanguage));
    if (IsPlainName(language)) {
        state.language = language;
    } else {
        state.language = QString::fromLatin1(kDefaultLanguage);
        notices.push_back({notice_text::kLanguageNotAName, language});
    }

    ProgramFlag& flags = state.flags;
    flags.BackLogging = ini.readBool(kOptions, QStringLiteral("BackLogging"), false) ? 1 : 0;
    flags.SendMail = ini.readBool(kOptions, QStringLiteral("SendMail"), false) ? 1 : 0;
    flags.SMTP = ini.readString(kOptions, QStringLiteral("SMTP"));
    flags.Source = ini.readString(kOptions, QStringLiteral("Source"));
    for (std::size_t i = 0; i < flags.Destination.size(); ++i)
        flags.Destination[i] = ini.readString(kOptions, DestinationKey(i));
    flags.SmtpPort = ini.readInteger(kOptions, QStringLiteral("SmtpPort"), kDefaultSmtpPort);
    if (flags.SmtpPort < 1 || flags.SmtpPort > 65535) flags.SmtpPort = kDefaultSmtpPort;
    const int security = ini.readInteger(kOptions, QStringLiteral("SmtpSecurity"), 0);
    // An unknown protection is not taken for none: the strictest is assumed.
    flags.SmtpSecurity = security == 0   ? MailSecurity::None
                         : security == 1 ? MailSecurity::StartTls
                                         : MailSecurity::Tls;
    flags.SmtpUser = ini.readString(kOptions, QStringLiteral("SmtpUser"));
    flags.SmtpCaFile = ini.readString(kOptions, QStringLiteral("SmtpCaFile"));
}

void WriteStateIni(IniFile& ini, const MonitorState& state) {
    for (int p = 0; p < kPanelCount; ++p) {
        const MonitoredPanel& panel = state.panels[static_cast<std::size_t>(p)];
        const QString section = PanelSection(p);
        ini.writeString(section, QStringLiteral("Name"), panel.Name);
        ini.writeInteger(section, QStringLiteral("Com"), panel.Com);
        ini.writeInteger(section, QStringLiteral("L2Code"), panel.L2Code);
        ForEachDescription(panel, [&](const QString& key, const QString& field) {
            ini.writeString(section, key, field);
        });
    }
    ini.writeString(kLanguage, kLanguage, state.language);

    const ProgramFlag& flags = state.flags;
    ini.writeBool(kOptions, QStringLiteral("BackLogging"), flags.BackLogging != 0);
    ini.writeBool(kOptions, QStringLiteral("SendMail"), flags.SendMail != 0);
    ini.writeString(kOptions, QStringLiteral("SMTP"), flags.SMTP);
    ini.writeString(kOptions, QStringLiteral("Source"), flags.Source);
    for (std::size_t i = 0; i < flags.Destination.size(); ++i)
        ini.writeString(kOptions, DestinationKey(i), flags.Destination[i]);
    ini.writeInteger(kOptions, QStringLiteral("SmtpPort"), flags.SmtpPort);
    ini.writeInteger(kOptions, QStringLiteral("SmtpSecurity"),
                     static_cast<int>(flags.SmtpSecurity));
    ini.writeString(kOptions, QStringLiteral("SmtpUser"), flags.SmtpUser);
    ini.writeString(kOptions, QStringLiteral("SmtpCaFile"), flags.SmtpCaFile);
}

}  // namespace talvo::monitor
