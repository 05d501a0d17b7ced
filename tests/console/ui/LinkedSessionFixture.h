#pragma once

#include "common/panel/PanelModel.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/LinkConfigTransfer.h"
#include "tests/console/ui/MemoryCustomerStore.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/link/SimulatedLine.h"

#include <gtest/gtest.h>

namespace talvo::test {

// A session in English over an 8/24 panel with firmware 1.3 on a simulated
// line in virtual time, its operations run through the console's link
// transfer as the pages run them.
class LinkedSessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEnglishState(state, dialogs);
        session.start();
        session.cliente().TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        session.cliente().Rel_firmware = QStringLiteral("1.3");
        session.syncSettingsFromHeader();
        dialogs.clear();
    }

    [[nodiscard]] console::PanelRun panelRun() {
        return [this](transfer::TransferMode mode, transfer::SectionSet sections,
                      const transfer::PanelStep& then) {
            return session.transferSections(mode, transfer, sections, then);
        };
    }
    [[nodiscard]] config::Tag_GlobalBuffer& image() { return session.working(); }
    [[nodiscard]] panelsim::PanelState& panel() const { return link.panel->state(); }
    // Exchanges at a keypad's command range, over every session so far.
    [[nodiscard]] int keypadExchanges(int keypad) const {
        int count = 0;
        for (const auto& e : SimulatedLine::ExchangesIn(link.transcript))
            count += (e.address & 0xFF00) == 0xB800 + 0x100 * keypad ? 1 : 0;
        return count;
    }

    LinkFixture link{panelsim::PanelState::factoryDefault(8, 0x13)};
    ScriptedDialogs dialogs;
    console::ConsoleState state;
    MemoryCustomerStore store;
    console::ConsoleSession session{state, store, dialogs, link.clock};
    console::LinkConfigTransfer transfer{session, link.port, link.clock, dialogs, nullptr};
};

}  // namespace talvo::test
