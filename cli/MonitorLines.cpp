#include "cli/MonitorLines.h"

#include "common/monitor/AlertEvents.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/EventTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvo::cli {

const monitor::MonitoredPanel* MonitorLines::panel(int index) const {
    if (panels_ == nullptr || index < 0 || index >= monitor::kPanelCount) return nullptr;
    return &(*panels_)[static_cast<std::size_t>(index)];
}

void MonitorLines::print(const QJsonObject& line) {
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

QString MonitorLines::pollText(int text, int port, int panel) const {
    QString line = texts_.lookupText(text);
    if (line.contains(QLatin1String("%1"))) line = line.arg(port);
    if (line.contains(QLatin1String("%2"))) line = line.arg(panel);
    return line;
}

void MonitorLines::started(const QString& folder, const monitor::PortAssignment& ports) {
    QJsonArray panels;
    for (int p = 0; p < monitor::kPanelCount; ++p) {
        const monitor::MonitoredPanel* shown = panel(p);
        if (shown == nullptr || shown->Com == 0) continue;
        panels.append(QJsonObject{
            {QStringLiteral("panel"), p + 1},
            {QStringLiteral("name"), shown->Name},
            {QStringLiteral("port"), shown->Com},
            {QStringLiteral("monitored"), ports.panels[static_cast<std::size_t>(p)].monitored()}});
    }
    print({{QStringLiteral("type"), QStringLiteral("start")},
           {QStringLiteral("folder"), folder},
           {QStringLiteral("panels"), panels}});
}

void MonitorLines::loadNotice(const monitor::StateNotice& notice) {
    print({{QStringLiteral("type"), QStringLiteral("notice")},
           {QStringLiteral("text"), texts_.lookupText(notice.text).arg(notice.detail)}});
}

void MonitorLines::ended(bool saved) {
    print({{QStringLiteral("type"), QStringLiteral("end")},
           {QStringLiteral("saved"), saved},
           {QStringLiteral("archiveFailures"), archiveFailures_}});
}

void MonitorLines::linkChanged(int port, int panel, monitor::PortCondition before,
                               monitor::PortCondition after, const QString& reason) {
    QJsonObject line{
        {QStringLiteral("type"), QStringLiteral("link")},
        {QStringLiteral("port"), port},
        {QStringLiteral("panel"), panel + 1},
        {QStringLiteral("state"), QString::fromLatin1(monitor::ConditionName(after))},
        {QStringLiteral("text"), pollText(monitor::LinkChangeText(before, after), port, panel + 1)},
        {QStringLiteral("time"), clock_.currentDateTime().toString(Qt::ISODate)}};
    if (!reason.isEmpty()) line.insert(QStringLiteral("reason"), reason);
    print(line);
}

void MonitorLines::newEvents(int index, const monitor::NewEventFlags& events) {
    const monitor::MonitoredPanel* shown = panel(index);
    for (const int event : monitor::NewEventIndexes(events)) {
        print({{QStringLiteral("type"), QStringLiteral("event")},
               {QStringLiteral("panel"), index + 1},
               {QStringLiteral("name"), shown != nullptr ? shown->Name : QString()},
               {QStringLiteral("code"), event},
               {QStringLiteral("text"), monitor::AlertEventName(texts_, event)},
               {QStringLiteral("time"), clock_.currentDateTime().toString(Qt::ISODate)}});
    }
}

void MonitorLines::archived(const monitor::LogRecord& record) {
    const monitor::MonitoredPanel none;
    const monitor::MonitoredPanel* shown = panel(record.panel);
    const monitor::MonitoredPanel& named = shown != nullptr ? *shown : none;
    print({{QStringLiteral("type"), QStringLiteral("archived")},
           {QStringLiteral("panel"), record.panel + 1},
           {QStringLiteral("name"), named.Name},
           {QStringLiteral("code"), record.code},
           {QStringLiteral("argument"), record.argument},
           {QStringLiteral("text"), monitor::EventText(texts_, record.code)},
           {QStringLiteral("detail"),
            monitor::EventDetail(texts_, named, record.code, record.argument,
                                 monitor::DetailUse::Archive)},
           {QStringLiteral("time"),
            monitor::DateTimeOfArchiveTime(record.time).toString(Qt::ISODate)}});
}

void MonitorLines::notice(const monitor::PollNotice& notice) {
    QJsonObject line{{QStringLiteral("type"), QStringLiteral("notice")},
                     {QStringLiteral("text"), pollText(notice.text, notice.port, notice.panel)}};
    if (notice.port > 0) line.insert(QStringLiteral("port"), notice.port);
    if (notice.panel > 0) line.insert(QStringLiteral("panel"), notice.panel);
    print(line);
}

void MonitorLines::archiveNotice(const monitor::ArchiveNotice& notice) {
    const bool failure = notice.text == monitor::archive_text::kWriteFailed;
    const QString text = monitor::ArchiveNoticeText(notice, texts_.lookupText(notice.text));
    if (failure) {
        ++archiveFailures_;
        lastArchiveFailure_ = text;
    }
    print({{QStringLiteral("type"), failure ? QStringLiteral("error") : QStringLiteral("notice")},
           {QStringLiteral("text"), text},
           {QStringLiteral("panel"), notice.panel},
           {QStringLiteral("time"), clock_.currentDateTime().toString(Qt::ISODate)}});
}

}  // namespace talvo::cli
