#include "common/transfer/sections/TransferSections.h"

#include "common/i18n/ConsoleText.h"
#include "common/link/PanelIdentity.h"
#include "common/transfer/IdentityDecision.h"
#include "common/transfer/PortSession.h"
#include "common/transfer/sections/Sections.h"

#include <exception>

namespace talvo::transfer {

namespace {

// Platform failures end the transfer like a refused port, with their text.
template <class Step>
bool guarded(const link::LinkParams& params, Step step) {
    try {
        return step();
    } catch (const std::exception& e) {
        params.dialogs->showMessage(QString::fromLocal8Bit(e.what()), MessageKind::Information,
                                    MessageButtons::Ok, 0);
        return false;
    }
}

}  // namespace

bool OpenIdentifiedPanel(link::TComm& port, link::LinkParams& params) {
    params.flags->AbortRequested = false;
    if (!guarded(params, [&] { return EnsurePortOpen(port, params); })) return false;
    if (!guarded(params, [&] {
            return SettlePanelIdentity(link::CheckPanelIdentity(port, params), params);
        })) {
        link::CommClose(port);
        return false;
    }
    return true;
}

const std::array<SectionInfo, kSectionCount>& SectionOrder() {
    static const std::array<SectionInfo, kSectionCount> order{{
        {Section::Expansions, 2, i18n::kExpansionsTitleText, true, false},
        {Section::Modules, 3, i18n::kModulesTitleText, true, false},
        {Section::PowerStations, 4, i18n::kPowerStationsTitleText, true, true},
        {Section::RemoteDevices, 5, i18n::kRemoteDevicesTitleText, true, true},
        {Section::Zones, 6, i18n::kZonesTitleText, false, false},
        {Section::Outputs, 7, i18n::kOutputsTitleText, false, false},
        {Section::PanelSettings, 8, i18n::kPanelSettingsTitleText, false, false},
    }};
    return order;
}

QString SectionTitle(Section section, const link::LinkParams& params) {
    const SectionInfo& info = SectionOrder()[static_cast<std::size_t>(section)];
    const QString own = params.lookup(info.titleText);
    return info.underPanelNode ? params.lookup(i18n::kPanelNodeText) + QStringLiteral(" - ") + own
                               : own;
}

bool TransferSection(TransferMode mode, Section section, link::TComm& port,
                     config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    const bool read = mode == TransferMode::Read;
    switch (section) {
        case Section::Expansions:
            return read ? ReadExpansions(port, image, params) : SendExpansions(port, image, params);
        case Section::Modules:
            return read ? ReadModules(port, image, params) : SendModules(port, image, params);
        case Section::PowerStations:
            return read ? ReadPowerStations(port, image, params)
                        : SendPowerStations(port, image, params);
        case Section::RemoteDevices:
            return read ? ReadRemoteDevices(port, image, params)
                        : SendRemoteDevices(port, image, params);
        case Section::Zones:
            return read ? ReadZones(port, image, params) : SendZones(port, image, params);
        case Section::Outputs:
            return read ? ReadOutputs(port, image, params) : SendOutputs(port, image, params);
        case Section::PanelSettings:
            return read ? ReadPanelSettings(port, image, params)
                        : SendPanelSettings(port, image, params);
    }
    return false;
}

TransferOutcome TransferSections(TransferMode mode, SectionSet sections, link::TComm& port,
                                 config::Tag_GlobalBuffer& image, link::LinkParams& params,
                                 const PanelStep& then) {
    link::TransferFlags& flags = *params.flags;
    TransferOutcome outcome;
    if (!OpenIdentifiedPanel(port, params)) return outcome;
    outcome.started = true;
    // The port closes however the operation ends, a thrown failure included.
    struct SessionEnd {
        link::TComm& port;
        link::LinkParams& params;
        SessionEnd(link::TComm& p, link::LinkParams& l) : port(p), params(l) {}
        ~SessionEnd() {
            link::CommClose(port);
            params.post(ProgressAction::Hide);
        }
        SessionEnd(const SessionEnd&) = delete;
        SessionEnd& operator=(const SessionEnd&) = delete;
    } end{port, params};

    // A value the panel's firmware cannot hold stops the send before its
    // first section: a half-sent configuration is worse than none.
    bool failed = mode == TransferMode::Send && sections.contains(Section::Modules) &&
                  !ModulesFitTheWire(image, params);
    for (const SectionInfo& info : SectionOrder()) {
        if (failed) break;
        if (flags.AbortRequested) {
            failed = true;
            break;
        }
        if (!sections.contains(info.section)) continue;
        // The remote sections exist on the 8/24-zone model only.
        if (info.remoteOnly &&
            params.TipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
            continue;
        if (params.progress) params.progress->setSectionTitle(SectionTitle(info.section, params));
        if (!TransferSection(mode, info.section, port, image, params)) {
            failed = true;
            break;
        }
        outcome.moved.push_back(info.section);
    }
    if (!failed && then) failed = flags.AbortRequested || !then(port, image, params);
    outcome.allSucceeded = !failed;
    return outcome;
}

}  // namespace talvo::transfer
