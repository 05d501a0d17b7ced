#include "link/operations/EventLogCopy.h"
#include "link/operations/PanelOperations.h"
#include "link/sections/SectionRun.h"

#include "data/Firmware.h"

#include <array>
#include <vector>

namespace talvo {

bool ReadEventLog(TComm& port, Tag_GlobalBuffer& image, LinkParams& params) {
    SectionRun run(port, params);
    if (params.progress) params.progress->setStopEnabled(true);
    params.post(ProgressAction::ShowLabel);
    params.post(ProgressAction::ShowCaption);
    std::array<std::uint8_t, 2> pointerBytes{};
    if (!run.read(kEventPointerAddress, pointerBytes)) return false;
    const bool large = FirmwareAtLeast(params.Rel_firmware, FirmwareLevel::Release1_3);
    const int pointer = EventPointer(pointerBytes, large);
    const int slotCount = EventSlotCount(params.Rel_firmware);
    params.post(ProgressAction::SetMaximum, kEventSlotBytes * slotCount - 1);
    std::vector<std::uint8_t> ring(static_cast<std::size_t>(kEventSlotBytes * slotCount));
    if (!run.fetch(kEventSlotsAddress, ring)) return false;
    CopyEventRing(ring, pointer, image.Eventi);
    return run.proceed() && run.finish();
}

}  // namespace talvo
