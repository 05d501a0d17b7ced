#include "tests/support/TestFolders.h"

#include "panelsim/StateFile.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace talvo::panelsim {
namespace {

TEST(StateFile, EverythingSurvivesARoundTrip) {
    test::TestFolder folder;
    PanelState state = PanelState::factoryDefault(8, 0x13);
    state.memory[0x00] = 0x81;
    state.memory[0x52] = 0x44;
    state.mailbox[17] = 0xFF;
    state.readings[8] = 77;
    state.clockOffsetSeconds = -3600;
    state.expansions[1].fitted = false;
    state.expansions[0].image[55] = 0x5F;
    state.modules[0].data[9] = 12;
    state.keypads[3].texts[2] = "Hall            ";
    state.setEvents({{600, 9843, 1, 3}, {601, 9843, 2, 4}});

    const QString path = folder.file(QStringLiteral("state.json"));
    QString error;
    ASSERT_TRUE(SaveStateFile(path, state, &error)) << error.toStdString();
    auto loaded = LoadStateFile(path, PanelState::factoryDefault(2, 0x10), &error);
    ASSERT_TRUE(loaded) << error.toStdString();

    EXPECT_EQ(loaded->model, 8);
    EXPECT_EQ(loaded->releaseByte, 0x13);
    EXPECT_EQ(loaded->memory[0x00], 0x81);
    EXPECT_EQ(loaded->memory[0x52], 0x44);
    EXPECT_EQ(loaded->mailbox, state.mailbox);
    EXPECT_EQ(loaded->readings, state.readings);
    EXPECT_EQ(loaded->clockOffsetSeconds, -3600);
    EXPECT_FALSE(loaded->expansions[1].fitted);
    EXPECT_EQ(loaded->expansions[0].image, state.expansions[0].image);
    EXPECT_EQ(loaded->modules[0].data, state.modules[0].data);
    EXPECT_EQ(loaded->keypads[3].texts[2], QByteArray("Hall            "));
    EXPECT_EQ(loaded->events(), state.events());
    EXPECT_EQ(loaded->eventPointer(), 1);
}

TEST(StateFile, MissingFieldsKeepTheBase) {
    QString error;
    const QJsonObject json{
        {QStringLiteral("release"), QStringLiteral("0x12")},
        {QStringLiteral("events"),
         QJsonArray{QJsonObject{{QStringLiteral("time"), 5}, {QStringLiteral("code"), 9}}}}};
    PanelState base = PanelState::factoryDefault(4, 0x13);
    base.memory[0x30] = 0x66;
    auto state = StateFromJson(json, base, &error);
    ASSERT_TRUE(state) << error.toStdString();
    EXPECT_EQ(state->model, 4);
    EXPECT_EQ(state->releaseByte, 0x12);
    EXPECT_EQ(state->eventSlotCount(), 50);
    EXPECT_EQ(state->memory[0x30], 0x66);
    ASSERT_EQ(state->events().size(), 1u);
    EXPECT_EQ(state->events()[0].code, 9);
}

TEST(StateFile, RefusesAnUnknownModelAndBrokenFiles) {
    test::TestFolder folder;
    QString error;
    EXPECT_FALSE(StateFromJson(QJsonObject{{QStringLiteral("model"), 3}}, PanelState{}, &error));
    EXPECT_FALSE(error.isEmpty());
    folder.write(QStringLiteral("broken.json"), "{ not json");
    EXPECT_FALSE(LoadStateFile(folder.file(QStringLiteral("broken.json")), PanelState{}, &error));
    EXPECT_FALSE(LoadStateFile(folder.file(QStringLiteral("missing.json")), PanelState{}, &error));
}

TEST(StateFile, RefusesValuesThePanelCannotHoldWithTheFieldNamed) {
    struct Case {
        const char* json;
        const char* named;  // the error names this
    };
    const Case cases[] = {
        {R"({"release": 1.3})", "release"},
        {R"({"release": 256})", "release"},
        {R"({"release": "0x100"})", "release"},
        {R"({"release": true})", "release"},
        {R"({"clockOffsetSeconds": 9.2e18})", "clockOffsetSeconds"},
        {R"({"clockOffsetSeconds": -9.2e18})", "clockOffsetSeconds"},
        {R"({"clockOffsetSeconds": 1.5})", "clockOffsetSeconds"},
        {R"({"model": 8.5})", "model"},
        {R"([1, 2, 3])", "JSON object"},
        {R"([])", "JSON object"},
    };
    test::TestFolder folder;
    for (const Case& c : cases) {
        folder.write(QStringLiteral("state.json"), c.json);
        QString error;
        EXPECT_FALSE(LoadStateFile(folder.file(QStringLiteral("state.json")), PanelState{}, &error))
            << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.named)))
            << c.json << " -> " << error.toStdString();
    }
    folder.write(QStringLiteral("state.json"), R"({"release": 49, "clockOffsetSeconds": -3600})");
    const auto state =
        LoadStateFile(folder.file(QStringLiteral("state.json")), PanelState{}, nullptr);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->releaseByte, 49);
    EXPECT_EQ(state->clockOffsetSeconds, -3600);
}

}  // namespace
}  // namespace talvo::panelsim
