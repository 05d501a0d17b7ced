#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/session/MonitorSession.h"
#include "common/platform/Clock.h"

#include <QJsonObject>

#include <cstdio>

namespace talvo::cli {

// What `talvo-cli monitor` prints: one JSON object per line on `out`,
// flushed at once, so a reader of the pipe sees each as it happens.
// Texts come from the monitor's language table; panels and ports count
// from 1, as the texts do.
class MonitorLines final : public monitor::MonitorListener {
public:
    MonitorLines(std::FILE* out, const i18n::LanguageTable& texts, const Clock& clock)
        : out_(out), texts_(texts), clock_(clock) {}

    // The panels whose names the lines give, as the session holds them.
    void showPanels(const monitor::Panels& panels) { panels_ = &panels; }

    // {"type":"start"}: the folder and every panel with a port, polled or
    // not (a panel whose port another panel took is not monitored).
    void started(const QString& folder, const monitor::PortAssignment& ports);
    // {"type":"notice"}: a note from loading the state.
    void loadNotice(const monitor::StateNotice& notice);
    // {"type":"end"}: whether the state was saved, and how many archive
    // writes failed.
    void ended(bool saved);

    void linkChanged(int port, int panel, monitor::PortCondition before,
                     monitor::PortCondition after, const QString& reason) override;
    void newEvents(int panel, const monitor::NewEventFlags& events) override;
    // No tree to recolour: the lines tell events and links only.
    void treeColourChanged(int /*panel*/) override {}
    void archived(const monitor::LogRecord& record) override;
    void notice(const monitor::PollNotice& notice) override;
    // {"type":"error"} for a write that failed, {"type":"notice"} else.
    void archiveNotice(const monitor::ArchiveNotice& notice) override;

    // Archive writes that failed during the run, and the last one's line.
    [[nodiscard]] int archiveFailures() const { return archiveFailures_; }
    [[nodiscard]] const QString& lastArchiveFailure() const { return lastArchiveFailure_; }

private:
    void print(const QJsonObject& line);
    [[nodiscard]] QString pollText(int text, int port, int panel) const;
    [[nodiscard]] const monitor::MonitoredPanel* panel(int index) const;

    std::FILE* out_;
    const i18n::LanguageTable& texts_;
    const monitor::Panels* panels_ = nullptr;
    const Clock& clock_;
    int archiveFailures_ = 0;
    QString lastArchiveFailure_;
};

}  // namespace talvo::cli
