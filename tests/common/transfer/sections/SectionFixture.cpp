#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/config/ConfigReset.h"
#include "common/link/Frames.h"
#include "panelsim/ConfigPortPersonality.h"

namespace talvo::test {

std::uint8_t TypeOfModel(std::uint8_t model) {
    return model == 2   ? panel::PanelTypeByte(panel::PanelTypeCode::Talvo2)
           : model == 4 ? panel::PanelTypeByte(panel::PanelTypeCode::Talvo4)
                        : panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
}

std::string KeypadStatusName(panelsim::KeypadStatus status) {
    return status == panelsim::KeypadStatus::Byte ? "StatusByte" : "NoStatus";
}

SectionFixture::SectionFixture(std::uint8_t model, std::uint8_t releaseByte, const QString& faults,
                               panelsim::KeypadStatus keypadStatus)
    : link(panelsim::PanelState::factoryDefault(model, releaseByte), faults,
           std::make_unique<panelsim::ConfigPortPersonality>(keypadStatus)) {
    config::ResetImage(
        image, cliente,
        config::ResetSources{NumberedText, QStringLiteral("0001"), link.clock.currentDateTime()});
    link.params.dialogs = &dialogs;
    link.params.flags = &flags;
    link.params.progress = &progress;
    link.params.TipoCentrale = TypeOfModel(model);
    link.params.Rel_firmware =
        QStringLiteral("%1.%2").arg(releaseByte >> 4).arg(releaseByte & 0x0F);
    link.open();
}

void SectionFixture::useRelease(const QString& relFirmware) {
    link.params.Rel_firmware = relFirmware;
}

std::vector<SimulatedLine::Exchange> SectionFixture::exchanges() const {
    return link.line().exchanges();
}

}  // namespace talvo::test
