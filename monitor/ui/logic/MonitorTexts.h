#pragma once

#include "common/i18n/LanguageTable.h"

#include <QString>

namespace talvo::monitor {

// The monitor's language texts for its windows: a number without an entry
// keeps the caption the window was built with.
class MonitorTexts {
public:
    explicit MonitorTexts(const i18n::LanguageTable& table) : table_(table) {}

    [[nodiscard]] QString text(int number, const QString& fallback = {}) const {
        return table_.findText(number).value_or(fallback);
    }
    // The table itself, for the engine's event texts.
    [[nodiscard]] const i18n::LanguageTable& table() const { return table_; }

private:
    const i18n::LanguageTable& table_;
};

}  // namespace talvo::monitor
