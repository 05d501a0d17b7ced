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

}  // namespace

bool ReadZoneLevels(link::TComm& port, int zone, std::uint8_t& extra,
                    config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kLevelsMaximum, false)) return false;
    std::array<std::uint8_t, 9> panelBoard{};
    if (!run.fetch(link::kLiveReadingsAddress, panelBoard)) return false;
    extra = panelBoard[8];
    if (zone < config::kZonesPerBoard) {
        std::copy_n(panelBoard.begin(), config::kZonesPerBoard, image.LettureZone.begin());
        return run.proceed() && run.finish();
    }
    if (!run.proceed()) return false;
    const int board = zone < 2 * config::kZonesPerBoard ? 0 : 1;
    // A silent board leaves the mailbox as it was: those bytes are no readings.
    std::array<std::uint8_t, config::kZonesPerBoard> readings{};
    if (!ReadThroughMailbox(
            run,
            {boardReadingsCommand(board), config::kZonesPerBoard, kBoardReadingsPause, true, true,
             image.Espansioni[static_cast<std::size_t>(board)].Descrizione},
            readings))
        return false;
    std::copy(readings.begin(), readings.end(),
              image.LettureZone.begin() + ExpansionFirstZone(board));
    return run.proceed() && run.finish();
}

}  // namespace talvo::transfer
