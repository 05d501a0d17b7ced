// talvo-demo-seed <data folder> <language file> <configuration.json>...:
// stores the customers of the demo installation, each with a few months of
// panel events in Logger.DB and lines in both maintenance registers. A
// customer whose name is already stored is left as it is, so the demo can be
// prepared again. Ends with status 1 when a customer could not be stored
// completely.

#include "common/config/ConfigJson.h"
#include "common/customerdb/CustomerDb.h"
#include "common/db/DatabaseError.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "console/log/EventLogStore.h"
#include "console/log/MaintenanceRegister.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdio>
#include <vector>

namespace {

using talvo::console::LoggedEvent;
using talvo::console::RegisterKind;
using talvo::console::RegisterLine;

// What happens on a site over months, as the panel logs it: code and
// argument of each event of an episode, a few minutes apart.
struct Episode {
    std::vector<std::array<std::uint8_t, 2>> events;
};

const std::vector<Episode>& Episodes() {
    static const std::vector<Episode> episodes = {
        {{{12, 0}, {13, 0}}},                    // mains failure and back
        {{{1, 1}, {2, 1}}},                      // zone 2 fault, cleared
        {{{31, 0}, {55, 0}, {31, 1}, {55, 1}}},  // zones 1 and 2 tested
        {{{0, 0}, {24, 0}, {25, 0}, {28, 0}}},   // alarm, silence, acknowledge, reset
        {{{26, 1}, {26, 0}}},                    // night mode, day mode
        {{{6, 0}, {7, 0}}},                      // battery fault, cleared
        {{{23, 0}}},                             // clock set
    };
    return episodes;
}

// About three episodes a week over the last four months, the same for the
// same customer and day of seeding.
std::vector<LoggedEvent> EventHistory(int serialCli, QDate today) {
    std::vector<LoggedEvent> events;
    std::uint32_t seed = 2166136261U ^ static_cast<std::uint32_t>(serialCli);
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525U + 1013904223U;
        return (seed >> 8) % below;
    };
    events.push_back({22, 0, QDateTime(today.addDays(-120), QTime(8, 30))});
    for (int day = -119; day < 0; ++day) {
        if (next(7) >= 3) continue;
        const Episode& episode = Episodes()[next(static_cast<std::uint32_t>(Episodes().size()))];
        QDateTime when(today.addDays(day), QTime(static_cast<int>(6 + next(14)), 0));
        when = when.addSecs(60 * static_cast<qint64>(next(60)));
        for (const auto& [code, argument] : episode.events) {
            events.push_back({code, argument, when});
            when = when.addSecs(60 * static_cast<qint64>(1 + next(9)));
        }
    }
    return events;
}

std::vector<RegisterLine> InspectionLines(QDate today) {
    return {{today.addMonths(-12),
             {"Six-monthly inspection", "All detectors tested with test smoke", "None"}},
            {today.addMonths(-6),
             {"Six-monthly inspection", "Call points and sounders tested",
              "Sounder in the kitchen weak"}},
            {today.addDays(-20), {"Six-monthly inspection", "Batteries measured: 27.2 V", "None"}}};
}

std::vector<RegisterLine> InterventionLines(QDate today) {
    return {{today.addMonths(-8),
             {"Zone 2 open line", "Detector base on zone 2", "Cable checked to the end"}},
            {today.addMonths(-3), {"Battery fault", "Two 12 V 7 Ah batteries", ""}}};
}

// The customer's events and register lines; false after a database error,
// which is printed.
bool StoreHistory(const QString& dataFolder, int serialCli, QDate today) {
    try {
        const std::vector<LoggedEvent> events = EventHistory(serialCli, today);
        if (talvo::console::EventLogStore(dataFolder).appendNewer(serialCli, events) !=
            static_cast<int>(events.size()))
            throw talvo::db::DatabaseError(QStringLiteral("Logger.DB: events already stored"));
        talvo::console::RegisterStore(dataFolder, RegisterKind::Inspections)
            .replace(serialCli, InspectionLines(today));
        talvo::console::RegisterStore(dataFolder, RegisterKind::Occasional)
            .replace(serialCli, InterventionLines(today));
        return true;
    } catch (const talvo::db::DatabaseError& e) {
        std::fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
        return false;
    }
}

// Declines every question (overwriting a stored customer) and prints the rest.
class DecliningDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind kind,
                                    talvo::MessageButtons buttons, int /*helpContext*/) override {
        if (buttons == talvo::MessageButtons::YesNo) return talvo::DialogAnswer::No;
        if (kind != talvo::MessageKind::Information)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return talvo::DialogAnswer::Ok;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: talvo-demo-seed <data folder> <language file> <json>...\n");
        return 2;
    }
    talvo::i18n::LanguageTable texts;
    QString error;
    if (!texts.loadFile(args[2], &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    DecliningDialogs dialogs;
    talvo::SystemClock clock;
    const talvo::ModelNameTable models = talvo::DefaultModelNames(talvo::HelperBuild::Console);
    const auto text = [&texts](int n) { return texts.lookupText(n); };
    talvo::customerdb::CustomerDb database(args[1], dialogs, text, models, clock);

    int stored = 0;
    bool failed = false;
    for (qsizetype i = 3; i < args.size(); ++i) {
        talvo::config::Tag_Cliente cliente;
        talvo::config::Tag_GlobalBuffer image;
        talvo::config::ConfigJsonError jsonError;
        const talvo::config::ResetSources defaults{text, database.NextFreeCustomerCode(),
                                                   clock.currentDateTime()};
        if (!talvo::config::ReadConfigJsonFile(args[i], defaults, cliente, image, &jsonError)) {
            std::fprintf(stderr, "%s: %s\n", args[i].toLocal8Bit().constData(),
                         jsonError.message().toLocal8Bit().constData());
            return 1;
        }
        cliente.SerialCli = 0;
        const talvo::customerdb::SaveStatus status =
            database.SaveCustomer(QString(), cliente, image);
        if (status == talvo::customerdb::SaveStatus::Saved) {
            if (StoreHistory(args[1], cliente.SerialCli, clock.currentDateTime().date())) {
                ++stored;
            } else {
                failed = true;
                std::fprintf(stderr, "%s: history not stored\n", args[i].toLocal8Bit().constData());
            }
        } else if (status == talvo::customerdb::SaveStatus::SectionsFailed ||
                   status == talvo::customerdb::SaveStatus::DatabaseError) {
            failed = true;
            std::fprintf(stderr, "%s: not stored completely\n", args[i].toLocal8Bit().constData());
        }
    }
    std::printf("%d demo customers stored\n", stored);
    return failed ? 1 : 0;
}
