#include "common/monitor/MailInfoFile.h"
#include "common/monitor/MapInfoFile.h"
#include "common/monitor/MonitorState.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

MailFlags SomeMailFlags() {
    MailFlags flags;
    flags.set(0, 0, 0, true);
    flags.set(3, 11, 2, true);
    flags.set(7, 79, 3, true);
    return flags;
}

AllPanelMaps SomeMaps() {
    AllPanelMaps maps;
    maps[0].Pictures[0] = QStringLiteral("/plans/ground.png");
    maps[0].Pictures[1] = QStringLiteral("/plans/Città/first.png");
    maps[0].Zones[0] = {120, -40, 1};
    maps[0].Zones[23] = {-5, 700, 0};
    maps[7].Pictures[7] = QStringLiteral("/plans/roof.png");
    maps[7].Zones[12] = {3, 4, 7};
    return maps;
}

void PutInt32(QByteArray& bytes, qsizetype at, std::int32_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

TEST(MailInfoFile, RoundTripKeepsEveryFlagInItsRecord) {
    const MailFlags flags = SomeMailFlags();
    const QByteArray bytes = flags.encode();
    ASSERT_EQ(bytes.size(), 2560);
    EXPECT_EQ(bytes[(3 * 80 + 11) * 4 + 2], 1);  // record panel·80 + event, byte = destination
    EXPECT_EQ(bytes.count('\1'), 3);
    const MailFlags::Decoded decoded = MailFlags::decode(bytes);
    EXPECT_FALSE(decoded.damaged);
    EXPECT_EQ(decoded.flags, flags);
}

struct MailDamage {
    const char* name;
    qsizetype size;       // the file is cut or grown to this size
    qsizetype poke;       // -1 or a byte set to 7
    bool lastFlagKept;    // panel 7, event 79, destination 4
    bool middleFlagKept;  // panel 3, event 11, destination 3
};

class MailInfoDamage : public ::testing::TestWithParam<MailDamage> {};

TEST_P(MailInfoDamage, UsesWholeGoodRecordsAndTurnsTheRestOff) {
    const MailDamage& c = GetParam();
    QByteArray bytes = SomeMailFlags().encode();
    bytes.resize(c.size, '\1');
    if (c.poke >= 0) bytes[c.poke] = 7;
    const MailFlags::Decoded decoded = MailFlags::decode(bytes);
    EXPECT_TRUE(decoded.damaged);
    EXPECT_TRUE(decoded.flags.sends(0, 0, 0));
    EXPECT_EQ(decoded.flags.sends(7, 79, 3), c.lastFlagKept);
    EXPECT_EQ(decoded.flags.sends(3, 11, 2), c.middleFlagKept);
    // The torn or poked record never reads as on.
    EXPECT_FALSE(decoded.flags.sends(7, 79, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, MailInfoDamage,
                         ::testing::Values(MailDamage{"OneByteShort", 2559, -1, false, true},
                                           MailDamage{"HalfTheFile", 1280, -1, false, true},
                                           MailDamage{"LongerFile", 2600, -1, true, true},
                                           MailDamage{"ByteOtherThanZeroOrOne", 2560,
                                                      (3 * 80 + 11) * 4, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MapInfoFile, RoundTripKeepsPlacementsAndPaths) {
    const AllPanelMaps maps = SomeMaps();
    const QByteArray bytes = MapInfoFile::encode(maps);
    ASSERT_EQ(bytes.size(), 8 * 2336);
    // Zone 1 of panel 0 at offset 0, its picture at 8; path 1 at 288 + 256.
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 8), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[288]), QByteArray("/plans/ground.png").size());
    const MapInfoFile::Decoded decoded = MapInfoFile::decode(bytes);
    EXPECT_FALSE(decoded.damaged);
    EXPECT_EQ(decoded.maps, maps);
}

TEST(MapInfoFile, PathsAreWrittenInWindows1252AndCutTo255Bytes) {
    AllPanelMaps maps;
    maps[0].Pictures[1] = QStringLiteral("C:\\Piante\\Citt\u00e0 \u20ac.bmp");
    maps[2].Pictures[0] = QStringLiteral("/") + QString(300, QChar(0x00e0));
    const QByteArray bytes = MapInfoFile::encode(maps);
    // One byte a character: \u00e0 is 0xE0, the euro sign 0x80.
    const QByteArray expected = "C:\\Piante\\Citt\xe0 \x80.bmp";
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[288 + 256]), expected.size());
    EXPECT_EQ(bytes.mid(288 + 256 + 1, expected.size()), expected);
    const MapInfoFile::Decoded decoded = MapInfoFile::decode(bytes);
    EXPECT_FALSE(decoded.damaged);
    EXPECT_EQ(decoded.maps[0].Pictures[1], maps[0].Pictures[1]);
    EXPECT_EQ(decoded.maps[2].Pictures[0], QStringLiteral("/") + QString(254, QChar(0x00e0)));
}

TEST(MapInfoFile, OnlyPathsWindows1252CanHoldFit) {
    EXPECT_TRUE(FitsWindows1252(QStringLiteral("C:\\Piante\\Citt\u00e0 \u20ac \u0152.bmp")));
    EXPECT_FALSE(FitsWindows1252(QStringLiteral("/plans/\u5e73\u9762\u56f3.png")));
    EXPECT_FALSE(FitsWindows1252(QStringLiteral("/plans/\u0142\u00f3d\u017a.png")));
}

TEST(MapInfoFile, ReadsWindows1252Paths) {
    QByteArray bytes = MapInfoFile::encode({});
    const QByteArray path = "C:\\Piante\\Citt\xe0.bmp";
    bytes[288] = static_cast<char>(path.size());
    bytes.replace(289, path.size(), path);
    EXPECT_EQ(MapInfoFile::decode(bytes).maps[0].Pictures[0],
              QStringLiteral("C:\\Piante\\Citt\u00e0.bmp"));
}

struct MapDamage {
    const char* name;
    qsizetype size;
    std::int32_t zone3Picture;  // written for panel 0, zone 3
    std::int32_t expected;      // what zone 3 reads as
};

class MapInfoDamage : public ::testing::TestWithParam<MapDamage> {};

TEST_P(MapInfoDamage, KeepsWholeRecordsAndPlacesNoMarkerOnANonPicture) {
    const MapDamage& c = GetParam();
    const AllPanelMaps maps = SomeMaps();
    QByteArray bytes = MapInfoFile::encode(maps);
    PutInt32(bytes, 2 * 12 + 8, c.zone3Picture);
    bytes.resize(c.size);
    const MapInfoFile::Decoded decoded = MapInfoFile::decode(bytes);
    EXPECT_TRUE(decoded.damaged);
    EXPECT_EQ(decoded.maps[0].Zones[2].Picture, c.expected);
    EXPECT_EQ(decoded.maps[0].Zones[0], maps[0].Zones[0]);
    EXPECT_EQ(decoded.maps[0].Pictures, maps[0].Pictures);
    // Panel 7 lies in the last record: kept only when the file is whole.
    EXPECT_EQ(decoded.maps[7] == maps[7], c.size == 8 * 2336);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapInfoDamage,
                         ::testing::Values(MapDamage{"PictureIndexBeyondSeven", 8 * 2336, 8, -1},
                                           MapDamage{"PictureIndexBelowMinusOne", 8 * 2336, -2, -1},
                                           MapDamage{"PictureOnAnEmptySlot", 8 * 2336, 5, -1},
                                           MapDamage{"OneAndAHalfRecords", 2336 + 1168, 1, 1},
                                           MapDamage{"LastRecordTorn", 8 * 2336 - 1, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StateFiles, MissingFilesGiveDefaultsWithoutNotice) {
    test::TestFolder folder;
    const LoadedState loaded = LoadState(folder.path());
    EXPECT_TRUE(loaded.notices.empty());
    EXPECT_EQ(loaded.state.mailFlags, MailFlags());
    for (const PanelMaps& panel : loaded.state.maps)
        for (const MapPlacement& zone : panel.Zones) EXPECT_EQ(zone.Picture, kNotPlaced);
    EXPECT_TRUE(loaded.state.procedures.isEmpty());
}

TEST(StateFiles, SaveWritesEveryFileThatLoadReadsBackAndClearsDirty) {
    test::TestFolder folder;
    MonitorState state;
    state.flags.Dirty = 1;
    state.mailFlags = SomeMailFlags();
    state.maps = SomeMaps();
    state.procedures = {QStringLiteral("+++++0312+++++"), QStringLiteral("Call the brigade"),
                        QStringLiteral("-----0312-----")};
    ASSERT_EQ(SaveState(folder.path(), state), std::nullopt);
    EXPECT_EQ(state.flags.Dirty, 0);
    EXPECT_EQ(folder.read(QStringLiteral("Data/MailInfo.Dat")).size(), 2560);
    EXPECT_EQ(folder.read(QStringLiteral("Data/MapInfo.Dat")).size(), 8 * 2336);
    const LoadedState loaded = LoadState(folder.path());
    EXPECT_TRUE(loaded.notices.empty());
    EXPECT_EQ(loaded.state.mailFlags, state.mailFlags);
    EXPECT_EQ(loaded.state.maps, state.maps);
    EXPECT_EQ(loaded.state.procedures, state.procedures);
    // Nothing but the files themselves: each replaced without a leftover.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("Data"))).entryList(QDir::Files),
              (QStringList{"MailInfo.Dat", "MapInfo.Dat", "Procs.Dat"}));
}

TEST(StateFiles, DamagedFilesAreSaidOnceEachAndKeptAside) {
    test::TestFolder folder;
    const QByteArray mail = SomeMailFlags().encode().left(1000);
    QByteArray map = MapInfoFile::encode(SomeMaps());
    PutInt32(map, 8, 9);
    folder.write(QStringLiteral("Data/MailInfo.Dat"), mail);
    folder.write(QStringLiteral("Data/MapInfo.Dat"), map);

    const LoadedState first = LoadState(folder.path());
    const QString mailAside = folder.file(QStringLiteral("Data/MailInfo.Dat.damaged"));
    const QString mapAside = folder.file(QStringLiteral("Data/MapInfo.Dat.damaged"));
    ASSERT_EQ(first.notices.size(), 2U);
    EXPECT_EQ(first.notices[0], (StateNotice{notice_text::kMailInfoDamaged, mailAside}));
    EXPECT_EQ(first.notices[1], (StateNotice{notice_text::kMapInfoDamaged, mapAside}));
    EXPECT_EQ(folder.read(QStringLiteral("Data/MailInfo.Dat.damaged")), mail);
    EXPECT_EQ(folder.read(QStringLiteral("Data/MapInfo.Dat.damaged")), map);
    EXPECT_TRUE(first.state.mailFlags.sends(0, 0, 0));
    EXPECT_EQ(first.state.maps[0].Zones[0].Picture, kNotPlaced);

    // A restart with the same damage keeps the one copy.
    const LoadedState second = LoadState(folder.path());
    EXPECT_EQ(second.notices, first.notices);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Data/MailInfo.Dat.damaged-2"))));

    // Other damage later gets its own copy; the first stays.
    folder.write(QStringLiteral("Data/MailInfo.Dat"), mail.left(10));
    const LoadedState third = LoadState(folder.path());
    EXPECT_EQ(third.notices[0].detail, mailAside + QStringLiteral("-2"));
    EXPECT_EQ(folder.read(QStringLiteral("Data/MailInfo.Dat.damaged")), mail);

    // A save writes whole files again: the next start says nothing.
    MonitorState state = third.state;
    ASSERT_EQ(SaveState(folder.path(), state), std::nullopt);
    EXPECT_TRUE(LoadState(folder.path()).notices.empty());
}

TEST(StateFiles, FailedSaveNamesTheReasonAndKeepsDirty) {
    test::TestFolder folder;
    folder.write(QStringLiteral("Data"), "a file where the folder belongs");
    MonitorState state;
    state.flags.Dirty = 1;
    const std::optional<QString> error = SaveState(folder.path(), state);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("Data"))) << error->toStdString();
    EXPECT_EQ(state.flags.Dirty, 1);
}

}  // namespace
}  // namespace talvo::monitor
