#include "panelsim/Faults.h"

#include <gtest/gtest.h>

namespace talvo::panelsim {
namespace {

std::vector<bool> noEchoPattern(const QString& faultList, int exchanges, std::uint32_t seed = 1) {
    auto plan = FaultPlan::parse(faultList, seed, nullptr);
    EXPECT_TRUE(plan.has_value());
    std::vector<bool> hits;
    for (int i = 0; i < exchanges && plan; ++i) hits.push_back(plan->next().noEcho);
    return hits;
}

struct WhenCase {
    const char* faults;
    std::vector<bool> hits;  // exchanges 1-5
};

class FaultWhenTest : public ::testing::TestWithParam<WhenCase> {};

TEST_P(FaultWhenTest, HitsTheNumberedExchanges) {
    EXPECT_EQ(noEchoPattern(QString::fromLatin1(GetParam().faults), 5), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultWhenTest,
    ::testing::Values(WhenCase{"noecho@3", {false, false, true, false, false}},
                      WhenCase{"noecho@2-3", {false, true, true, false, false}},
                      WhenCase{"noecho@4-", {false, false, false, true, true}},
                      WhenCase{"noecho@*", {true, true, true, true, true}},
                      WhenCase{"noecho", {true, true, true, true, true}},
                      WhenCase{"NoEcho@1, noecho@5", {true, false, false, false, true}},
                      WhenCase{"noecho@p0", {false, false, false, false, false}},
                      WhenCase{"noecho@p1", {true, true, true, true, true}},
                      WhenCase{"", {false, false, false, false, false}}));

TEST(Faults, RandomFaultsRepeatWithTheSeed) {
    const auto first = noEchoPattern(QStringLiteral("noecho@p0.5"), 64, 42);
    EXPECT_EQ(first, noEchoPattern(QStringLiteral("noecho@p0.5"), 64, 42));
    EXPECT_NE(first, noEchoPattern(QStringLiteral("noecho@p0.5"), 64, 43));
    const auto hits = std::count(first.begin(), first.end(), true);
    EXPECT_GT(hits, 10);
    EXPECT_LT(hits, 54);
}

TEST(Faults, ArgumentsAndDevices) {
    auto plan = FaultPlan::parse(
        QStringLiteral("delay@1:250,noise@1:6,silent:lcd2,wrongsum@2,unplug@3"), 1, nullptr);
    ASSERT_TRUE(plan);
    const ExchangeFaults first = plan->next();
    EXPECT_EQ(first.delayMs, 250);
    EXPECT_EQ(first.noiseBytes, 6);
    EXPECT_EQ(first.silentDevices, std::vector<std::string>{"lcd2"});
    EXPECT_FALSE(first.wrongSum);
    EXPECT_TRUE(plan->next().wrongSum);
    EXPECT_TRUE(plan->next().unplug);
    EXPECT_EQ(plan->exchangesSeen(), 3);
}

TEST(Faults, DefaultArguments) {
    auto plan = FaultPlan::parse(QStringLiteral("delay,noise"), 1, nullptr);
    ASSERT_TRUE(plan);
    const ExchangeFaults faults = plan->next();
    EXPECT_EQ(faults.delayMs, 5000);
    EXPECT_EQ(faults.noiseBytes, 3);
}

class BadSpec : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSpec, IsRefusedWithAReason) {
    QString error;
    EXPECT_FALSE(FaultPlan::parse(QString::fromLatin1(GetParam()), 1, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadSpec,
                         ::testing::Values("bogus", "noecho@0", "noecho@5-2", "noecho@x",
                                           "noecho@p1.5", "delay:abc", "silent:exp3", "silent",
                                           "noecho@1:2:3", "noise@1:2000000000", "noise:4097",
                                           "delay:600001", "delay@1:2147483647", "mute:3",
                                           "unserved:1001", "unplug:600001", "unplug:-1"));

TEST(Faults, LineFaultsAndTheirArguments) {
    auto plan = FaultPlan::parse(
        QStringLiteral("unserved@1,unserved@2:4,mute@3,unplug@4:1500,unplug@5"), 1, nullptr);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->next().unservedReads, kNoArgument) << "no count: never served";
    EXPECT_EQ(plan->next().unservedReads, 4);
    const ExchangeFaults third = plan->next();
    EXPECT_TRUE(third.mute);
    EXPECT_FALSE(third.unservedReads);
    EXPECT_FALSE(third.noEcho);
    const ExchangeFaults fourth = plan->next();
    EXPECT_TRUE(fourth.unplug);
    EXPECT_EQ(fourth.replugAfterMs, 1500);
    EXPECT_EQ(plan->next().replugAfterMs, kNoArgument) << "no time: stays unplugged";
}

struct SplitCase {
    const char* faults;
    int panels;
    std::vector<QString> lists;  // empty: refused
};

class SplitByPanel : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitByPanel, GivesEachPanelItsFaults) {
    QString error;
    const auto lists =
        FaultPlan::SplitByPanel(QString::fromLatin1(GetParam().faults), GetParam().panels, &error);
    if (GetParam().lists.empty()) {
        EXPECT_FALSE(lists);
        EXPECT_FALSE(error.isEmpty());
    } else {
        ASSERT_TRUE(lists) << error.toStdString();
        EXPECT_EQ(*lists, GetParam().lists);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SplitByPanel,
    ::testing::Values(SplitCase{"", 2, {"", ""}},
                      SplitCase{"noecho@3", 2, {"noecho@3", "noecho@3"}},
                      SplitCase{"p2:mute, delay:10 ,P1:unplug@2:300",
                                3,
                                {"delay:10,unplug@2:300", "mute,delay:10", "delay:10"}},
                      SplitCase{"p3:mute", 2, {}}, SplitCase{"p0:mute", 2, {}}));

TEST(Faults, LargestArgumentsAreAccepted) {
    auto plan = FaultPlan::parse(QStringLiteral("noise:4096,delay:600000"), 1, nullptr);
    ASSERT_TRUE(plan);
    const ExchangeFaults faults = plan->next();
    EXPECT_EQ(faults.noiseBytes, kMaximumNoiseBytes);
    EXPECT_EQ(faults.delayMs, kMaximumDelayMs);
}

}  // namespace
}  // namespace talvo::panelsim
