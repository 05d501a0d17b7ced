#include "data/ConfigRecords.h"
#include "data/ModuleOptions.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(ModuleOptions, ActivationModeReadsAndWritesBitZeroOfBothBytes) {
    struct Case {
        std::uint8_t opzioniA;
        std::uint8_t opzioniB;
        ActivationMode mode;
    };
    const Case cases[] = {
        {0x00, 0x00, ActivationMode::Or},
        {0x00, 0x01, ActivationMode::Or},  // B bit 0 ignored without A bit 0
        {0x01, 0x00, ActivationMode::And},
        {0x01, 0x01, ActivationMode::All},
        {0x71, 0x05, ActivationMode::All},
    };
    for (const Case& c : cases) {
        Tag_ModuloExt modulo;
        modulo.Opzioni_A = c.opzioniA;
        modulo.Opzioni_B = c.opzioniB;
        EXPECT_EQ(ActivationModeOf(modulo), c.mode) << int{c.opzioniA} << "/" << int{c.opzioniB};
    }
    for (const ActivationMode mode :
         {ActivationMode::Or, ActivationMode::And, ActivationMode::All}) {
        Tag_ModuloExt modulo;
        modulo.Opzioni_A = 0x70;  // other options stay as they are
        modulo.Opzioni_B = 0x04;
        SetActivationMode(modulo, mode);
        EXPECT_EQ(ActivationModeOf(modulo), mode);
        EXPECT_EQ(modulo.Opzioni_A & 0xFE, 0x70);
        EXPECT_EQ(modulo.Opzioni_B & 0xFE, 0x04);
    }
}

TEST(ModuleOptions, StyleBInputsSetBitsOneToThreeOnly) {
    Tag_ModuloExt modulo;
    modulo.Opzioni_A = 0x41;
    SetStyleBInputs(modulo);
    EXPECT_EQ(modulo.Opzioni_A, 0x4F);
}

TEST(ModuleOptions, TimesFollowTheFirmware) {
    EXPECT_EQ(ElettroOnLimitsFor(QStringLiteral("1.0")).maximumSeconds, 250);
    EXPECT_EQ(ElettroOnLimitsFor(QStringLiteral("1.0")).stepSeconds, 1);
    EXPECT_EQ(ElettroOnLimitsFor(QStringLiteral("1.1")).maximumSeconds, 300);
    EXPECT_EQ(ElettroOnLimitsFor(QStringLiteral("1.1")).stepSeconds, 5);

    EXPECT_EQ(PreestinzMaximumSeconds(QStringLiteral("1.0")), 600);
    EXPECT_EQ(PreestinzMaximumSeconds(QStringLiteral("1.3")), 60);
    EXPECT_EQ(PreestinzSeconds(4, QStringLiteral("1.0")), 20);
    EXPECT_EQ(PreestinzSeconds(4, QStringLiteral("1.1")), 4);
    EXPECT_EQ(PreestinzRaw(600, QStringLiteral("1.0")), 120);
    EXPECT_EQ(PreestinzRaw(60, QStringLiteral("1.2")), 60);
}

}  // namespace
}  // namespace talvo
