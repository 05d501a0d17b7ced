#pragma once

#include "dbtools/tabrix/logic/TabrixText.h"

#include "common/i18n/LineTexts.h"

#include <QString>

namespace talvo::tabrix {

// The manager's texts, <language>.501. A window whose file is missing or
// short keeps its design captions (the fallback).
class TabrixTexts {
public:
    bool load(const QString& programFolder, const QString& resourcesFolder,
              const QString& language) {
        return lines_.load(programFolder, resourcesFolder, language, QStringLiteral("501"));
    }
    [[nodiscard]] bool loaded() const { return lines_.loaded(); }
    [[nodiscard]] QString text(TabrixText number, const QString& fallback = {}) const {
        return lines_.text(static_cast<int>(number), fallback);
    }

private:
    i18n::LineTexts lines_;
};

}  // namespace talvo::tabrix
