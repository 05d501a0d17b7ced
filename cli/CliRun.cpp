#include "cli/CliRun.h"

#include "cli/CliPorts.h"
#include "common/config/ConfigJson.h"
#include "common/config/ConfigReset.h"
#include "common/i18n/ConsoleText.h"
#include "common/link/LinkParams.h"
#include "common/link/OpenCommDevice.h"
#include "common/link/PanelIdentity.h"
#include "common/platform/ProgressModel.h"
#include "common/printouts/ConfigPrintouts.h"
#include "common/report/PagedReport.h"
#include "common/report/PdfExport.h"
#include "common/transfer/IdentityDecision.h"
#include "common/transfer/LinkFailureText.h"
#include "common/transfer/PortSession.h"
#include "common/transfer/compare/ConfigCompare.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/TransferSections.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <stdexcept>

namespace talvo::cli {

namespace {

// Passes message boxes on and remembers whether one was shown, so a failure
// that a box has already explained gets no second line.
class CountingDialogs final : public Dialogs {
public:
    explicit CountingDialogs(Dialogs& inner) : inner_(inner) {}
    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override {
        ++shown_;
        return inner_.showMessage(text, kind, buttons, helpContext);
    }
    [[nodiscard]] int shown() const { return shown_; }

private:
    Dialogs& inner_;
    int shown_ = 0;
};

// One run's configuration, port and protocol parameters.
class CliRunner {
public:
    CliRunner(const CliRequest& request, CliEnvironment& env)
        : request_(request),
          env_(env),
          dialogs_(*env.dialogs),
          progress_(*env.progressView, flags_.AbortRequested, *env.clock),
          defaults_{env.text, QStringLiteral("0001"), env.clock->currentDateTime()} {
        config::ResetImage(image_, cliente_, defaults_);
        port_.clock = env.clock;
        port_.settingsKeys = env.settingsKeys;
        port_.opener = env.opener ? env.opener : [this](link::TComm& port, QString* reason) {
            return link::OpenNamedCommDevice(request_.device, port, reason);
        };
        params_.clock = env.clock;
        params_.dialogs = &dialogs_;
        params_.progress = &progress_;
        params_.flags = &flags_;
        params_.text = env.text;
        params_.wordFailure = transfer::LinkFailureWording(env.text);
    }

    int run() {
        switch (request_.command) {
            case CliCommand::Read:
                return transfer(transfer::TransferMode::Read);
            case CliCommand::Send:
                if (!loadIn()) return kExitFailed;
                return request_.changedOnly ? sendChanged()
                                            : transfer(transfer::TransferMode::Send);
            case CliCommand::Diff:
                return loadIn() ? diff() : kExitFailed;
            case CliCommand::Log:
                return eventLog();
            case CliCommand::KeypadNamesRead:
                if (!request_.inFile.isEmpty() && !loadIn()) return kExitFailed;
                if (!panelOperation([this] {
                        return transfer::ReadKeypadZoneNames(port_, request_.keypad, image_,
                                                             params_);
                    }))
                    return finished(false);
                return writeOut() ? kExitDone : kExitFailed;
            case CliCommand::KeypadNamesSend:
                if (!loadIn()) return kExitFailed;
                return finished(panelOperation(
                    [this] { return transfer::SendKeypadZoneNames(port_, image_, params_); }));
            case CliCommand::KeypadLanguageSend:
                if (!loadIn()) return kExitFailed;
                return finished(panelOperation([this] { return sendKeypadLanguage(); }));
            case CliCommand::ZoneLevels:
                if (!request_.inFile.isEmpty() && !loadIn()) return kExitFailed;
                return zoneLevels();
            case CliCommand::Ports:
                std::fputs(qPrintable(FormatSerialPorts(
                               link::ListSerialPorts(env_.portRoots),
                               link::ConfiguredNetworkPorts(LayeredSettings(env_.settingsKeys)),
                               request_.json, env_.text)),
                           env_.out);
                return kExitDone;
            case CliCommand::Print:
                return loadIn() ? print() : kExitFailed;
            case CliCommand::Monitor:
                return RunMonitor(request_, env_);
        }
        return kExitFailed;
    }

private:
    void useHeader() {
        params_.TipoCentrale = request_.panelType.value_or(cliente_.TipoCentrale);
        params_.Rel_firmware = request_.firmware.value_or(cliente_.Rel_firmware);
    }

    // The panel's answer to the identity check becomes the file's header.
    void takePanelIdentity() {
        cliente_.TipoCentrale = params_.TipoCentrale;
        cliente_.Rel_firmware = params_.Rel_firmware;
    }

    void say(int text, const QString& detail = {}) {
        const QString line =
            detail.isEmpty() ? env_.text(text) : env_.text(text) + QLatin1Char(' ') + detail;
        std::fprintf(env_.err, "talvo-cli: %s\n", qPrintable(line));
    }

    bool loadIn() {
        config::ConfigJsonError error;
        if (!config::ReadConfigJsonFile(request_.inFile, defaults_, cliente_, image_, &error)) {
            say(kReadFileText, request_.inFile + QStringLiteral(": ") + error.message());
            return false;
        }
        return true;
    }

    bool writeOut() {
        config::ConfigJsonError error;
        if (!config::WriteConfigJsonFile(request_.outFile, cliente_, image_, &error)) {
            say(kWriteFileText, request_.outFile + QStringLiteral(": ") + error.message());
            return false;
        }
        say(kWrittenText, request_.outFile);
        return true;
    }

    int finished(bool ok) {
        if (!ok && dialogs_.shown() == 0) say(kOperationFailedText);
        return ok ? kExitDone : kExitFailed;
    }

    int transfer(transfer::TransferMode mode) {
        useHeader();
        const transfer::TransferOutcome outcome =
            transfer::TransferSections(mode, request_.sections, port_, image_, params_);
        takePanelIdentity();
        if (!outcome.allSucceeded) {
            say(mode == transfer::TransferMode::Read ? kNotWrittenText : kOperationFailedText);
            return kExitFailed;
        }
        say(kTransferDoneText);
        if (mode == transfer::TransferMode::Read && !writeOut()) return kExitFailed;
        return kExitDone;
    }

    // Reads the chosen sections into a copy of the file's image (so the
    // fields no section reads compare equal) and compares. nullopt when the
    // read did not complete; the file's image is not touched.
    std::optional<std::vector<transfer::FieldDifference>> compareWithPanel() {
        useHeader();
        config::Tag_GlobalBuffer panel = image_;
        const transfer::TransferOutcome outcome = transfer::TransferSections(
            transfer::TransferMode::Read, request_.sections, port_, panel, params_);
        takePanelIdentity();
        if (!outcome.allSucceeded) return std::nullopt;
        return transfer::CompareImages(
            panel, image_, {params_.TipoCentrale, params_.Rel_firmware, request_.sections},
            env_.text);
    }

    void sayDifferences(const std::vector<transfer::FieldDifference>& differences) {
        const transfer::SectionSet changed = transfer::SectionsThatDiffer(differences);
        if (changed.empty()) {
            say(i18n::kConfigurationMatchesText);
            return;
        }
        QStringList names;
        for (const transfer::SectionInfo& info : transfer::SectionOrder())
            if (changed.contains(info.section)) names << SectionName(info.section);
        std::fprintf(env_.err, "talvo-cli: %s\n",
                     qPrintable(env_.text(i18n::kDifferencesFoundText)
                                    .arg(differences.size())
                                    .arg(names.join(QStringLiteral(", ")))));
    }

    int diff() {
        const auto differences = compareWithPanel();
        if (!differences) return finished(false);
        QJsonArray list;
        QJsonArray sections;
        for (const transfer::FieldDifference& d : *differences) {
            list.append(QJsonObject{{"section", SectionName(d.section)},
                                    {"key", d.key},
                                    {"field", d.field},
                                    {"panel", d.panelValue},
                                    {"stored", d.storedValue}});
            if (sections.isEmpty() || sections.last().toString() != SectionName(d.section))
                sections.append(SectionName(d.section));
        }
        const QJsonObject report{
            {"equal", differences->empty()}, {"sections", sections}, {"differences", list}};
        std::fputs(QJsonDocument(report).toJson(QJsonDocument::Indented).constData(), env_.out);
        sayDifferences(*differences);
        return differences->empty() ? kExitDone : kExitDiffers;
    }

    // Reads, compares and sends the sections that differ, in their order.
    int sendChanged() {
        const auto differences = compareWithPanel();
        if (!differences) return finished(false);
        sayDifferences(*differences);
        const transfer::SectionSet changed = transfer::SectionsThatDiffer(*differences);
        if (changed.empty()) return kExitDone;
        const transfer::TransferOutcome outcome = transfer::TransferSections(
            transfer::TransferMode::Send, changed, port_, image_, params_);
        takePanelIdentity();
        if (!outcome.allSucceeded) {
            say(kOperationFailedText);
            return kExitFailed;
        }
        say(kTransferDoneText);
        return kExitDone;
    }

    // Port, identity check, the operation, port closed; like a transfer.
    template <class Operation>
    bool panelOperation(Operation operation, bool checkIdentity = true) {
        useHeader();
        flags_.AbortRequested = false;
        if (!transfer::EnsurePortOpen(port_, params_)) return false;
        if (checkIdentity &&
            !transfer::SettlePanelIdentity(link::CheckPanelIdentity(port_, params_), params_)) {
            link::CommClose(port_);
            return false;
        }
        takePanelIdentity();
        flags_.TransferIdle = false;
        const bool ok = operation();
        link::CommClose(port_);
        params_.post(ProgressAction::Hide);
        flags_.TransferIdle = true;
        return ok;
    }

    bool sendKeypadLanguage() {
        try {
            return transfer::SendKeypadLanguage(port_, request_.keypadFile, image_, params_);
        } catch (const std::runtime_error& e) {
            // Told as the console's window tells it: in a box of its own.
            params_.post(ProgressAction::Hide);
            dialogs_.showMessage(
                env_.text(kKeypadFileText) + QLatin1Char(' ') + QString::fromLocal8Bit(e.what()),
                MessageKind::Warning, MessageButtons::Ok, 0);
            return false;
        }
    }

    int eventLog() {
        progress_.setSectionTitle(env_.text(i18n::kEventLogTitleText));
        const bool ok = panelOperation(
            [this] { return transfer::ReadEventLog(port_, image_, params_); }, false);
        if (!ok) return finished(false);
        return writeOut() ? kExitDone : kExitFailed;
    }

    int zoneLevels() {
        progress_.setSectionTitle(env_.text(i18n::kZonesTitleText));
        std::uint8_t extra = 0;
        if (!panelOperation([&] {
                return transfer::ReadZoneLevels(port_, request_.zone, extra, image_, params_);
            }))
            return finished(false);
        const int first = request_.zone / config::kZonesPerBoard * config::kZonesPerBoard;
        for (int z = first; z < first + config::kZonesPerBoard; ++z)
            std::fprintf(env_.out, "%s %d: %d\n", qPrintable(env_.text(config::kZoneNameText)),
                         z + 1, image_.LettureZone[static_cast<std::size_t>(z)]);
        std::fprintf(env_.out, "%s: %d\n", qPrintable(env_.text(kFurtherValueText)), extra);
        return kExitDone;
    }

    // The chosen sections' printouts, each from a new page, in one PDF; the
    // power stations and remote modules only on the model that has them.
    int print() {
        std::vector<printouts::PrintSection> sections;
        for (const transfer::SectionInfo& info : transfer::SectionOrder()) {
            if (!request_.sections.contains(info.section)) continue;
            const auto section = static_cast<printouts::PrintSection>(info.treeNode);
            if (printouts::PrintsOnModel(section, cliente_.TipoCentrale))
                sections.push_back(section);
        }
        const report::ReportFrame frame = printouts::ConsoleReportFrame(
            cliente_, Tag_ImpStampa{}, QImage(), env_.clock->currentDateTime(), env_.text);
        const report::PagedReport paged(
            printouts::ConfigurationReport(sections, cliente_, image_, frame, env_.text));
        QString error;
        if (!report::ExportPdf(paged, request_.pdfFile, &error)) {
            say(kWriteFileText, request_.pdfFile + QStringLiteral(": ") + error);
            return kExitFailed;
        }
        say(kWrittenText, request_.pdfFile);
        return kExitDone;
    }

    const CliRequest& request_;
    CliEnvironment& env_;
    CountingDialogs dialogs_;
    link::TransferFlags flags_;
    ProgressModel progress_;
    config::ResetSources defaults_;
    config::Tag_Cliente cliente_;
    config::Tag_GlobalBuffer image_;
    link::TComm port_;
    link::LinkParams params_;
};

}  // namespace

int RunCli(const CliRequest& request, CliEnvironment& environment) {
    CliRunner runner(request, environment);
    return runner.run();
}

}  // namespace talvo::cli
