#include "common/link/Frames.h"
#include "common/transfer/sections/MailboxCommand.h"
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <array>

namespace talvo::transfer {

namespace {

constexpr int kReadZonesMaximum = 54;
constexpr int kReadPerBoard = 69;
constexpr int kSendZonesMaximum = 54;
constexpr int kSendPerBoard = 181;
// The board needs this long to fill the mailbox after a block command.
constexpr int kBoardReadPause = 500;
constexpr int kBoardWritePause = 150;

int fittedBoards(const config::Tag_GlobalBuffer& image) {
    int fitted = 0;
    for (const config::Tag_Espansione& board : image.Espansioni)
        fitted += board.Presente != 0 ? 1 : 0;
    return fitted;
}

int maximumFor(const link::LinkParams& params, const config::Tag_GlobalBuffer& image, int base,
               int perBoard) {
    return params.TipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24)
               ? base + perBoard * fittedBoards(image)
               : base;
}

MailboxCommand boardBlock(const config::Tag_GlobalBuffer& image, int board, int block,
                          int pauseMs) {
    return {wire::ExpansionBlockCommand(board, block),
            wire::kExpansionBlockLength,
            pauseMs,
            true,
            true,
            image.Espansioni[static_cast<std::size_t>(board)].Descrizione};
}

bool readBoard(SectionRun& run, config::Tag_GlobalBuffer& image, int board) {
    ExpansionImage boardImage{};
    for (int j = 0; j < wire::kExpansionBlocks; ++j) {
        const auto block = std::span<std::uint8_t>(boardImage)
                               .subspan(static_cast<std::size_t>(wire::kExpansionBlockLength * j),
                                        wire::kExpansionBlockLength);
        if (!ReadThroughMailbox(run, boardBlock(image, board, j, kBoardReadPause), block))
            return false;
        if (!run.proceed()) return false;
    }
    // Only a board read whole reaches the zones.
    UnpackExpansionImage(boardImage, image.Zone, board, run.params().Rel_firmware);
    return true;
}

bool sendBoard(SectionRun& run, const config::Tag_GlobalBuffer& image, int board) {
    const ExpansionImage boardImage = PackExpansionImage(image.Zone, board);
    for (int j = 0; j < wire::kExpansionBlocks; ++j) {
        const auto block = std::span<const std::uint8_t>(boardImage)
                               .subspan(static_cast<std::size_t>(wire::kExpansionBlockLength * j),
                                        wire::kExpansionBlockLength);
        // The board takes the block from the mailbox; the bytes of the
        // command frame are not looked at.
        if (!WriteThroughMailbox(
                run, boardBlock(image, board, j, kBoardWritePause), block,
                std::span<const std::uint8_t>(boardImage).first(wire::kExpansionBlockLength)))
            return false;
    }
    return true;
}

}  // namespace

bool ReadZones(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(maximumFor(params, image, kReadZonesMaximum, kReadPerBoard), true)) return false;
    ZoneBlock block{};
    if (!run.fetch(wire::kZoneBlockAddress, block)) return false;
    UnpackZoneBlock(block, image.Zone, 0);
    if (!run.proceed()) return false;
    OptionPlanes planes{};
    if (!run.fetch(wire::kOptionPlanesAddress, planes)) return false;
    UnpackOptionPlanes(planes, image.Zone, 0, params.Rel_firmware);
    if (!run.proceed()) return false;
    for (int board = 0; board < config::kExpansionEntries; ++board)
        if (image.Espansioni[static_cast<std::size_t>(board)].Presente != 0 &&
            !readBoard(run, image, board))
            return false;
    return run.finish();
}

bool SendZones(link::TComm& port, const config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(maximumFor(params, image, kSendZonesMaximum, kSendPerBoard), false))
        return false;
    if (!run.write(wire::kZoneBlockAddress, PackZoneBlock(image.Zone, 0))) return false;
    if (!run.write(wire::kOptionPlanesAddress, PackOptionPlanes(image.Zone, 0))) return false;
    for (int board = 0; board < config::kExpansionEntries; ++board)
        if (image.Espansioni[static_cast<std::size_t>(board)].Presente != 0 &&
            !sendBoard(run, image, board))
            return false;
    return run.finish();
}

}  // namespace talvo::transfer
