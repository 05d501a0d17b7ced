#include "common/config/ConfigRecords.h"
#include "common/config/Thresholds.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(Thresholds, ShownWithTwoDecimalsAndACommaWithoutTrailingZeros) {
    const std::pair<int, const char*> cases[] = {
        {192, "26,31"}, {137, "17,15"}, {51, "2,82"},  {114, "13,32"},
        {0, "-5,67"},   {255, "36,8"},  {34, "-0,01"},
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(config::ThresholdText(static_cast<std::uint8_t>(raw)), QString::fromLatin1(shown))
            << raw;
    }
}

TEST(Thresholds, EveryRawValueReadsBackFromItsText) {
    for (int raw = 0; raw <= 255; ++raw) {
        const QString text = config::ThresholdText(static_cast<std::uint8_t>(raw));
        ASSERT_EQ(config::ThresholdRawFromText(text), std::optional<std::uint8_t>(raw))
            << text.toStdString();
    }
}

TEST(Thresholds, TextIsReadWithACommaOrAPointAndRefusedOutsideTheByte) {
    const std::pair<const char*, std::optional<std::uint8_t>> cases[] = {
        {"13,32", 114},
        {" 13,3 ", 114},
        {"26", 190},
        {"36,8", 255},
        {"-5,67", 0},
        {"13.32", 114},
        {" 2.82", 51},
        {"1.234,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"40", std::nullopt},
        {"-6", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& [text, raw] : cases) {
        EXPECT_EQ(config::ThresholdRawFromText(QString::fromLatin1(text)), raw) << text;
    }
}

TEST(Thresholds, ZoneTypeFollowsBitsFiveAndSeven) {
    const std::pair<int, config::ZoneType> cases[] = {
        {0x00, config::ZoneType::Standard},        {0x40, config::ZoneType::Standard},
        {0x80, config::ZoneType::GasDetector},     {0x20, config::ZoneType::DoubleOutputGas},
        {0xA0, config::ZoneType::DoubleOutputGas},  // bit 7 is OC pass-through then
    };
    for (const auto& [opt, type] : cases) {
        EXPECT_EQ(config::ZoneTypeOf(static_cast<std::uint8_t>(opt)), type) << opt;
    }
}

TEST(Thresholds, PresetsPerZoneType) {
    EXPECT_EQ(config::ThresholdPreset(config::ZoneType::Standard, QStringLiteral("1.2")),
              (config::ZoneThresholds{192, 137, 51, 114}));
    EXPECT_EQ(config::ThresholdPreset(config::ZoneType::Standard, QStringLiteral("1.1")),
              (config::ZoneThresholds{192, 137, 51, 103}));
    EXPECT_EQ(config::ThresholdPreset(config::ZoneType::GasDetector, QStringLiteral("1.3")),
              (config::ZoneThresholds{174, 79, 42, 64}));
    EXPECT_EQ(config::ThresholdPreset(config::ZoneType::DoubleOutputGas, QStringLiteral("1.0")),
              (config::ZoneThresholds{185, 153, 51, 119}));

    config::Tag_Zona zona;
    zona.Opt = 0x80;
    config::ApplyThresholds(
        zona, config::ThresholdPreset(config::ZoneType::GasDetector, QStringLiteral("1.3")));
    EXPECT_EQ(zona.Sapri, 174);
    EXPECT_EQ(zona.Srial, 79);
    EXPECT_EQ(zona.Salca, 42);
    EXPECT_EQ(zona.Scaco, 64);
    EXPECT_EQ(zona.Opt, 0x80);
}

}  // namespace
}  // namespace talvo
