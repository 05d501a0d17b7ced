#include "common/transfer/operations/EventLogCopy.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/TransferSections.h"

#include "common/i18n/ConsoleText.h"

#include "common/panel/EventRing.h"
#include "common/panel/Firmware.h"

#include <array>
#include <exception>
#include <vector>

namespace talvo::transfer {

bool ReadEventLog(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (params.progress) params.progress->setStopEnabled(true);
    params.post(ProgressAction::ShowLabel);
    params.post(ProgressAction::ShowCaption);
    std::array<std::uint8_t, 2> pointerBytes{};
    if (!run.read(panel::kEventPointerAddress, pointerBytes)) return false;
    const bool large =
        panel::FirmwareAtLeast(params.Rel_firmware, panel::FirmwareLevel::Release1_3);
    const int pointer = panel::DecodeEventPointer(pointerBytes, large);
    const int slotCount = panel::EventSlotCount(params.Rel_firmware);
    params.post(ProgressAction::SetMaximum, panel::kEventSlotBytes * slotCount - 1);
    std::vector<std::uint8_t> ring(static_cast<std::size_t>(panel::kEventSlotBytes * slotCount));
    if (!run.fetch(panel::kEventSlotsAddress, ring)) return false;
    CopyEvents(panel::DecodeEventRing(ring, pointer), image.Eventi);
    return run.proceed() && run.finish();
}

bool ReadIdentifiedEventLog(link::TComm& port, config::Tag_GlobalBuffer& image,
                            link::LinkParams& params) {
    if (!OpenIdentifiedPanel(port, params)) return false;
    if (params.progress) params.progress->setSectionTitle(params.lookup(i18n::kEventLogTitleText));
    bool done = false;
    try {
        done = ReadEventLog(port, image, params);
    } catch (const std::exception& e) {
        params.post(ProgressAction::Hide);
        params.dialogs->showMessage(QString::fromLocal8Bit(e.what()), MessageKind::Information,
                                    MessageButtons::Ok, 0);
    }
    link::CommClose(port);
    params.post(ProgressAction::Hide);
    return done;
}

}  // namespace talvo::transfer
