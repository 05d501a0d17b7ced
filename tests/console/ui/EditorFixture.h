#pragma once

#include "common/config/ConfigReset.h"
#include "common/i18n/LanguageLoading.h"
#include "common/panel/PanelModel.h"
#include "common/platform/Clock.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ConsoleSession.h"
#include "tests/console/ui/MemoryCustomerStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace talvo::test {

// A panel link that records what it was asked to move and lets the test
// play a read or a send on the image.
class FakeTransfer final : public console::ConfigTransfer {
public:
    std::function<void(transfer::TransferMode)> onRun;
    std::vector<std::pair<transfer::TransferMode, transfer::SectionSet>> runs;

    bool run(transfer::TransferMode mode, transfer::SectionSet sections,
             const transfer::PanelStep& /*then*/ = {}) override {
        runs.emplace_back(mode, sections);
        if (onRun) onRun(mode);
        return true;
    }
    // The log read: plays `onReadLog` on the image, true unless it says no.
    std::function<bool()> onReadLog;
    int logReads = 0;
    bool readEventLog() override {
        ++logReads;
        return onReadLog ? onReadLog() : true;
    }
};

// An 8/24 customer with a reset image, firmware 1.1, the shipped English
// texts and a session that runs the pages' transfers one at a time.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config::ResetImage(image, cliente,
                           config::ResetSources{[](int n) { return QString::number(n); },
                                                QStringLiteral("0001"), QDateTime()});
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        cliente.Rel_firmware = QStringLiteral("1.1");
    }

    const i18n::LanguageTable& englishTexts() {
        if (texts_.isEmpty()) {
            ScriptedDialogs quiet;
            EXPECT_TRUE(i18n::LoadLanguage(texts_, ResourcesFolder() + QStringLiteral("/language/"),
                                           QStringLiteral("English"), quiet));
        }
        return texts_;
    }

    console::SectionTransfer throughSession(console::ConfigTransfer& transfer) {
        return [this, &transfer](transfer::TransferMode mode, transfer::SectionSet sections) {
            return session.transferSections(mode, transfer, sections);
        };
    }

    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
    ScriptedDialogs dialogs;
    VirtualClock clock;
    MemoryCustomerStore store;
    console::ConsoleState state;
    console::ConsoleSession session{state, store, dialogs, clock};

private:
    i18n::LanguageTable texts_;
};

}  // namespace talvo::test
