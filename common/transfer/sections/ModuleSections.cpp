#include "common/config/ConfigReset.h"
#include "common/i18n/ConsoleText.h"
#include "common/link/Frames.h"
#include "common/transfer/sections/MailboxCommand.h"
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <array>
#include <vector>

namespace talvo::transfer {

namespace {

constexpr int kReadModulesMaximum = 8;
constexpr int kSendModulesMaximum = 7;
constexpr int kModuleReadPause = 500;
constexpr int kModuleWritePause = 150;

std::uint8_t presenceBits(const config::Tag_GlobalBuffer& image, std::uint8_t byte) {
    const std::array<std::uint8_t, config::kModuleEntries> presente{image.ModuliExt[0].Presente,
                                                                    image.ModuliExt[1].Presente};
    return WithPresence(byte, 0, presente);
}

}  // namespace

bool ModulesFitTheWire(const config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    const ElettroOnWireForm form = ElettroOnWireFormFor(params.Rel_firmware);
    for (int m = 0; m < config::kModuleEntries; ++m) {
        const config::Tag_ModuloExt& module = image.ModuliExt[static_cast<std::size_t>(m)];
        if (module.Presente == 0 || form.holds(module.ElettroOn)) continue;
        const QString name = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(params.lookup(config::kModuleNameText))
                                 .arg(m + 1)
                                 .arg(module.Descrizione);
        params.post(ProgressAction::Hide);
        if (params.dialogs)
            params.dialogs->showMessage(params.lookup(i18n::kValueDoesNotFitWireText)
                                            .arg(name)
                                            .arg(module.ElettroOn)
                                            .arg(QStringLiteral("ElettroOn"), params.Rel_firmware)
                                            .arg(form.maximumSeconds)
                                            .arg(form.stepSeconds),
                                        MessageKind::Warning, MessageButtons::Ok, 0);
        if (params.flags) params.flags->AbortRequested = true;
        return false;
    }
    return true;
}

bool ReadModules(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kReadModulesMaximum, true)) return false;
    std::array<std::uint8_t, 1> presence{};
    if (!run.read(wire::kPresenceAAddress, presence)) return false;
    const int n = ModuleReadLength(params.Rel_firmware, params.TipoCentrale);
    for (int m = 0; m < config::kModuleEntries; ++m) {
        config::Tag_ModuloExt& module = image.ModuliExt[static_cast<std::size_t>(m)];
        if (((presence[0] >> m) & 1) == 0) {
            module.Presente = 0;
            continue;
        }
        std::vector<std::uint8_t> data(static_cast<std::size_t>(n));
        if (!ReadThroughMailbox(
                run, {wire::ModuleCommand(m), n, kModuleReadPause, true, false, module.Descrizione},
                data))
            return false;
        module.Presente = 1;
        UnpackModule(data, module, params.Rel_firmware);
        if (!run.proceed()) return false;
    }
    return run.finish();
}

bool SendModules(link::TComm& port, const config::Tag_GlobalBuffer& image,
                 link::LinkParams& params) {
    if (!ModulesFitTheWire(image, params)) return false;
    SectionRun run(port, params);
    if (params.progress) params.progress->setStopEnabled(false);
    std::array<std::uint8_t, 1> presence{};
    if (!run.read(wire::kPresenceAAddress, presence)) return false;
    presence[0] = presenceBits(image, presence[0]);
    if (!run.write(wire::kPresenceAAddress, presence)) return false;
    if (!run.begin(kSendModulesMaximum, false)) return false;
    const int n = ModuleSendLength(params.Rel_firmware);
    for (int m = 0; m < config::kModuleEntries; ++m) {
        const config::Tag_ModuloExt& module = image.ModuliExt[static_cast<std::size_t>(m)];
        if (module.Presente == 0) continue;
        const auto packed = PackModule(module, params.Rel_firmware);
        const auto data = std::span<const std::uint8_t>(packed).first(static_cast<std::size_t>(n));
        // The status tells whether the module took the data, so it is read
        // after the command; read before it, it could only tell of an
        // earlier one and a silent module would pass as sent.
        if (!WriteThroughMailbox(
                run, {wire::ModuleCommand(m), n, kModuleWritePause, true, true, module.Descrizione},
                data))
            return false;
    }
    return run.finish();
}

}  // namespace talvo::transfer
