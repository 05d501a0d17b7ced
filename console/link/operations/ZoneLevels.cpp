#include "link/Frames.h"
#include "link/operations/PanelOperations.h"
#include "link/sections/SectionRun.h"
#include "link/sections/WireCodec.h"

#include <array>

namespace talvo {

namespace {

constexpr int kLevelsMaximum = 7;
constexpr int kBoardReadingsPause = 500;

constexpr std::uint16_t boardReadingsCommand(int board) {
    return static_cast<std::uint16_t>(0xB214 + 0x100 * board);
}

}  // namespace

bool ReadZoneLevels(TComm& port, int zone, std::uint8_t& extra, Tag_GlobalBuffer& image,
                    LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kLevelsMaximum, false)) return false;
    std::array<std::uint8_t, 9> panelBoard{};
    if (!run.fetch(kLiveReadingsAddress, panelBoard)) return false;
    extra = panelBoard[8];
    if (zone < kZonesPerBoard) {
        std::copy_n(panelBoard.begin(), kZonesPerBoard, image.LettureZone.begin());
        return run.proceed() && run.finish();
    }
    if (!run.proceed()) return false;
    const int board = zone < 2 * kZonesPerBoard ? 0 : 1;
    if (!run.command(boardReadingsCommand(board), kZonesPerBoard)) return false;
    if (!run.pause(kBoardReadingsPause)) return false;
    std::array<std::uint8_t, kZonesPerBoard + 2> reply{};
    if (!run.fetch(kMailboxAddress, reply)) return false;
    // A silent board leaves the mailbox as it was: those bytes are no readings.
    if (reply.back() == wire::kDeviceSilent)
        return run.deviceSilent(image.Espansioni[static_cast<std::size_t>(board)].Descrizione,
                                true);
    std::copy_n(reply.begin(), kZonesPerBoard,
                image.LettureZone.begin() + ExpansionFirstZone(board));
    return run.proceed() && run.finish();
}

}  // namespace talvo
