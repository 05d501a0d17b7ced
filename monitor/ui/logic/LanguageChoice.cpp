#include "monitor/ui/logic/LanguageChoice.h"

#include "common/helpers/TextHelpers.h"
#include "common/monitor/MonitorLanguage.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace talvo::monitor {

namespace {

constexpr int kBufferSize = 256;  // 255 characters and the zero

}  // namespace

QString AskLanguage(LanguageChooser chooser, const QString& current) {
    if (chooser == nullptr) return current;
    std::array<char, kBufferSize> buffer{};
    const QByteArray name = current.toUtf8().leftJustified(kBufferSize - 1, ' ', true);
    std::memcpy(buffer.data(), name.constData(), static_cast<std::size_t>(kBufferSize - 1));
    buffer[kBufferSize - 1] = '\0';
    QString caption = current;
    caption.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    chooser(kChooserIni, buffer.data(), caption.toUtf8().constData());
    // Never past the buffer, even when the chooser lost the zero.
    buffer[kBufferSize - 1] = '\0';
    return QString::fromUtf8(buffer.data()).trimmed();
}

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
