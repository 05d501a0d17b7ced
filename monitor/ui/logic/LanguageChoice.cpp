#include "monitor/ui/logic/LanguageChoice.h"

#include "common/helpers/TextHelpers.h"
#include "common/monitor/MonitorLanguage.h"

namespace talvo::monitor {

LanguageSwitchResult SwitchLanguage(MonitorState& state, i18n::LanguageTable& table,
                                    const QString& chosen, const QString& programFolder,
                                    const QString& resourceFolder) {
    if (chosen.isEmpty() || chosen == state.language) return {};
    // The name becomes a folder and a file name: nothing that leaves the
    // language folder.
    if (!IsPlainName(chosen))
        return {LanguageSwitch::Failed, StateNotice{notice_text::kLanguageNotAName, chosen}};
    i18n::LanguageTable loaded;
    if (auto notice = LoadMonitorLanguage(loaded, programFolder, chosen, resourceFolder))
        return {LanguageSwitch::Failed, std::move(notice)};
    table = std::move(loaded);
    state.language = chosen;
    state.flags.Dirty = 1;
    return {LanguageSwitch::Switched, std::nullopt};
}

}  // namespace talvo::monitor
