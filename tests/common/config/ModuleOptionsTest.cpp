#include "common/config/ConfigRecords.h"
#include "common/config/ModuleOptions.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(ModuleOptions, ActivationModeReadsAndWritesBitZeroOfBothBytes) {
    struct Case {
        std::uint8_t opzioniA;
        std::uint8_t opzioniB;
        config::ActivationMode mode;
    };
    const Case cases[] = {
        {0x00, 0x00, config::ActivationMode::Or},
        {0x00, 0x01, config::ActivationMode::Or},  // B bit 0 ignored without A bit 0
        {0x01, 0x00, config::ActivationMode::And},
        {0x01, 0x01, config::ActivationMode::All},
        {0x71, 0x05, config::ActivationMode::All},
    };
    for (const Case& c : cases) {
        config::Tag_ModuloExt modulo;
        modulo.Opzioni_A = c.opzioniA;
        modulo.Opzioni_B = c.opzioniB;
        EXPECT_EQ(config::ActivationModeOf(modulo), c.mode)
            << int{c.opzioniA} << "/" << int{c.opzioniB};
    }
    for (const config::ActivationMode mode :
         {config::ActivationMode::Or, config::ActivationMode::And, config::ActivationMode::All}) {
        config::Tag_ModuloExt modulo;
        modulo.Opzioni_A = 0x70;  // other options stay as they are
        modulo.Opzioni_B = 0x04;
        config::SetActivationMode(modulo, mode);
        EXPECT_EQ(config::ActivationModeOf(modulo), mode);
        EXPECT_EQ(modulo.Opzioni_A & 0xFE, 0x70);
        EXPECT_EQ(modulo.Opzioni_B & 0xFE, 0x04);
    }
}

TEST(ModuleOptions, StyleBInputsSetBitsOneToThreeOnly) {
    config::Tag_ModuloExt modulo;
    modulo.Opzioni_A = 0x41;
    config::SetStyleBInputs(modulo);
    EXPECT_EQ(modulo.Opzioni_A, 0x4F);
}

TEST(ModuleOptions, TimesFollowTheFirmware) {
    EXPECT_EQ(config::ElettroOnLimitsFor(QStringLiteral("1.0")).maximumSeconds, 250);
    EXPECT_EQ(config::ElettroOnLimitsFor(QStringLiteral("1.0")).stepSeconds, 1);
    EXPECT_EQ(config::ElettroOnLimitsFor(QStringLiteral("1.1")).maximumSeconds, 300);
    EXPECT_EQ(config::ElettroOnLimitsFor(QStringLiteral("1.1")).stepSeconds, 5);

    EXPECT_EQ(config::PreestinzMaximumSeconds(QStringLiteral("1.0")), 600);
    EXPECT_EQ(config::PreestinzMaximumSeconds(QStringLiteral("1.3")), 60);
    EXPECT_EQ(config::PreestinzSeconds(4, QStringLiteral("1.0")), 20);
    EXPECT_EQ(config::PreestinzSeconds(4, QStringLiteral("1.1")), 4);
    EXPECT_EQ(config::PreestinzRaw(600, QStringLiteral("1.0")), 120);
    EXPECT_EQ(config::PreestinzRaw(60, QStringLiteral("1.2")), 60);
}

}  // namespace
}  // namespace talvo
