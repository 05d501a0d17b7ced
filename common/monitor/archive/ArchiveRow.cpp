#include "common/monitor/archive/ArchiveRow.h"

#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/EventTexts.h"

namespace talvo::monitor {

ArchiveRow ArchiveRowOf(int number, const LogRecord& record, const Panels& panels,
                        const i18n::LanguageTable& texts) {
    const MonitoredPanel& panel = panels.at(static_cast<std::size_t>(record.panel));
    return {number, panel.Name, ArchiveTimeText(record.time), EventText(texts, record.code),
            EventDetail(texts, panel, record.code, record.argument, DetailUse::Archive)};
}

}  // namespace talvo::monitor
