#include "console/ui/logic/LinkConfigTransfer.h"

#include "common/helpers/ModelTable.h"
#include "common/transfer/LinkFailureText.h"
#include "common/transfer/operations/PanelOperations.h"

namespace talvo::console {

LinkConfigTransfer::LinkConfigTransfer(ConsoleSession& session, link::TComm& port, Clock& clock,
                                       Dialogs& dialogs, ProgressSink* progress)
    : session_(session), port_(port), clock_(clock), dialogs_(dialogs), progress_(progress) {}

bool LinkConfigTransfer::run(transfer::TransferMode mode, transfer::SectionSet sections,
                             const transfer::PanelStep& then) {
    return withParams([&](link::LinkParams& params) {
        return transfer::TransferSections(mode, sections, port_, session_.working(), params, then)
            .allSucceeded;
    });
}

bool LinkConfigTransfer::readInto(config::Tag_GlobalBuffer& image, transfer::SectionSet sections) {
    return withParams([&](link::LinkParams& params) {
        return transfer::TransferSections(transfer::TransferMode::Read, sections, port_, image,
                                          params)
            .allSucceeded;
    });
}

bool LinkConfigTransfer::readEventLog() {
    return withParams([&](link::LinkParams& params) {
        return transfer::ReadIdentifiedEventLog(port_, session_.working(), params);
    });
}

bool LinkConfigTransfer::withParams(const std::function<bool(link::LinkParams&)>& operation) {
    const ConsoleSettings& settings = session_.state().settings;
    config::Tag_Cliente& cliente = session_.cliente();
    // The serial dialog may have changed the port since the last transfer.
    port_.portNumber = settings.LocalPort;

    link::LinkParams params;
    params.Retry = settings.Retry;
    params.PauseLocal = settings.PauseLocal;
    params.TipoCentrale = cliente.TipoCentrale;
    params.Rel_firmware = cliente.Rel_firmware;
    params.clock = &clock_;
    params.dialogs = &dialogs_;
    params.progress = progress_;
    params.flags = &session_.flags();
    params.text = [this](int number) { return session_.text(number); };
    params.wordFailure = transfer::LinkFailureWording(params.text);
    params.modelName = [this](std::uint8_t model) {
        return ModelName(session_.state().modelNames, model);
    };
    // Every change the identity check makes is told here, and this is where
    // the header and the settings take it: once, as it is settled.
    params.refreshTitle = [&] {
        cliente.TipoCentrale = params.TipoCentrale;
        cliente.Rel_firmware = params.Rel_firmware;
        session_.panelIdentified();
        if (onIdentified_) onIdentified_();
    };
    params.busyCursor = busyCursor_;
    return operation(params);
}

}  // namespace talvo::console
