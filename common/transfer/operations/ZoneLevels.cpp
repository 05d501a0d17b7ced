#include "common/panel/ZoneLevels.h"
#include "common/link/Frames.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/MailboxCommand.h"
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/WireCodec.h"

#include <array>

namespace talvo::transfer {

namespace {

constexpr int kLevelsMaximum = 7;
constexpr int kBoardReadingsPause = 500;

constexpr std::uint16_t boardReadingsCommand(int board) {
    return static_cast<std::uint16_t>(0xB214 + 0x100 * board);
}

void CopyZoneLevels(std::span<const panel::ZoneLevel> levels, config::Tag_LettureZone& readings) {
    for (const panel::ZoneLevel& level : levels)
        readings.at(static_cast<std::size_t>(level.zone)) = level.byte();
}

}  // namespace

bool ReadZoneLevels(link::TComm& port, int zone, std::uint8_t& extra,
                    config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kLevelsMaximum, false)) return false;
    std::array<std::uint8_t, panel::kPanelBoardReadingBytes> reply{};
    if (!run.fetch(link::kLiveReadingsAddress, reply)) return false;
    const panel::PanelBoardReading panelBoard = panel::DecodePanelBoardReading(reply);
    extra = panelBoard.supply;
    if (zone < panel::kZonesPerBoard) {
        CopyZoneLevels(panelBoard.levels, image.LettureZone);
        return run.proceed() && run.finish();
    }
    if (!run.proceed()) return false;
    const int board = zone < 2 * panel::kZonesPerBoard ? 0 : 1;
    // A silent board leaves the mailbox as it was: those bytes are no readings.
    std::array<std::uint8_t, panel::kZonesPerBoard> readings{};
    if (!ReadThroughMailbox(
            run,
            {boardReadingsCommand(board), panel::kZonesPerBoard, kBoardReadingsPause, true, true,
             image.Espansioni[static_cast<std::size_t>(board)].Descrizione},
            readings))
        return false;
    CopyZoneLevels(panel::DecodeZoneLevels(readings, ExpansionFirstZone(board)), image.LettureZone);
    return run.proceed() && run.finish();
}

}  // namespace talvo::transfer
