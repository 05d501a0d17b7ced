#pragma once

#include "common/monitor/MonitorState.h"
#include "common/platform/IniFile.h"

#include <vector>

namespace talvo::monitor {

// The keys of TalvoState.INI: Panel1..Panel8 (Name, Com, L2Code, Zona1..24,
// Estinzione1-2, Espansione1-2, PowerSupply1..4, LCD1..4, Repeater1..4),
// Language, Options (BackLogging, SendMail, SMTP, Source, Destination1..4,
// SmtpPort, SmtpSecurity 0 none / 1 STARTTLS / 2 TLS, SmtpUser, SmtpCaFile).

// Fills panels, language and the option flags of `state` from `ini`; every
// missing key takes its default. A Language that is not a plain folder name
// is refused (the default stays) with a notice.
void ReadStateIni(const IniFile& ini, MonitorState& state, std::vector<StateNotice>& notices);

// Writes every key in that order; booleans as "1"/"0". Entries already in
// `ini` keep their place, other sections and comments stay.
void WriteStateIni(IniFile& ini, const MonitorState& state);

}  // namespace talvo::monitor
