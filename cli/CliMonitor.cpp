#include "cli/CliMonitor.h"

#include "cli/CliRun.h"
#include "cli/MonitorLines.h"
#include "common/monitor/InstanceLock.h"
#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/session/MonitorSession.h"
#include "common/platform/ResourceDir.h"

#include <QDir>
#include <QFileInfo>

namespace talvo::cli {

namespace {

constexpr Clock::Duration kTick = monitor::kPollTick;

// The folder exists (made when missing) and may be written: the state is
// saved into it at the end.
bool UsableFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

}  // namespace

int RunMonitor(const CliRequest& request, CliEnvironment& env) {
    const auto say = [&](int text, const QString& detail = {}) {
        std::fprintf(env.err, "talvo-cli: %s%s\n", qPrintable(env.text(text)),
                     qPrintable(detail.isEmpty() ? detail : QLatin1Char(' ') + detail));
    };
    const MonitorEnvironment& process = env.monitor;

    const monitor::ProgramFolderInputs inputs =
        process.folderInputs ? process.folderInputs(request.folder)
                             : monitor::ProgramFolderInputsOfProcess(request.folder);
    const monitor::ProgramFolderChoice choice = monitor::ChooseProgramFolder(inputs);
    if (choice.folder.isEmpty() || !UsableFolder(choice.folder)) {
        say(kMonitorFolderText, choice.folder.isEmpty() ? choice.error : choice.folder);
        return kExitFailed;
    }

    QString lockError;
    auto [outcome, lock] = monitor::InstanceLock::acquire(
        process.runtimeFolder.isEmpty() ? monitor::RuntimeFolderOfProcess() : process.runtimeFolder,
        &lockError);
    if (outcome == monitor::InstanceLock::Outcome::HeldByAnother) {
        say(kMonitorRunningText);
        return kExitFailed;
    }
    if (outcome != monitor::InstanceLock::Outcome::Acquired) {
        say(kMonitorLockText, lockError);
        return kExitFailed;
    }

    i18n::LanguageTable texts;
    const QString resources =
        process.resourceFolder.isEmpty() ? ResourceDir() : process.resourceFolder;
    if (const auto failure =
            monitor::LoadMonitorLanguage(texts, choice.folder, request.language, resources)) {
        say(kMonitorLanguageText, failure->detail);
        return kExitFailed;
    }

    Clock& clock = *env.clock;
    MonitorLines lines(env.out, texts, clock);
    monitor::MonitorSessionSetup setup;
    setup.programFolder = choice.folder;
    setup.clock = &clock;
    setup.opener = env.opener;
    setup.settingsKeys = env.settingsKeys;
    setup.tick = kTick;
    setup.archiveEvery = std::chrono::seconds(request.archiveEverySeconds);
    monitor::MonitorSession session(setup, lines);
    lines.showPanels(session.state().panels);

    for (const monitor::StateNotice& notice : session.loadNotices()) lines.loadNotice(notice);
    lines.started(choice.folder, session.ports());

    const auto stop = [&] { return process.stopRequested && process.stopRequested(); };
    const Clock::TimePoint start = clock.now();
    const auto over = [&] {
        return request.forSeconds &&
               clock.now() - start >= std::chrono::seconds(*request.forSeconds);
    };
    Clock::TimePoint next = start;
    while (!stop() && !over()) {
        session.tick();
        // Ticks keep their pace from the start; one that came late
        // is not made up for by ticks back to back.
        next += kTick;
        const Clock::TimePoint now = clock.now();
        if (next > now)
            clock.sleep(std::chrono::duration_cast<Clock::Duration>(next - now));
        else
            next = now;
    }

    const std::optional<QString> saveError = session.save();
    lines.ended(!saveError);
    if (saveError) say(kMonitorSaveText, *saveError);
    // Events that did not reach the archive are a failed run, even when
    // the state was saved; the error line repeats the last reason.
    if (lines.archiveFailures() > 0)
        std::fprintf(env.err, "talvo-cli: %s\n", qPrintable(lines.lastArchiveFailure()));
    return saveError || lines.archiveFailures() > 0 ? kExitFailed : kExitDone;
}

}  // namespace talvo::cli
