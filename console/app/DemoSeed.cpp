// talvo-demo-seed <data folder> <language file> <configuration.json>...:
// stores the customers of the demo installation. A customer whose name is
// already stored is left as it is, so the demo can be prepared again. Ends
// with status 1 when a customer could not be stored completely.

#include "common/config/ConfigJson.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "dbtools/customerdb/CustomerDb.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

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
            ++stored;
        } else if (status == talvo::customerdb::SaveStatus::SectionsFailed ||
                   status == talvo::customerdb::SaveStatus::DatabaseError) {
            failed = true;
            std::fprintf(stderr, "%s: not stored completely\n", args[i].toLocal8Bit().constData());
        }
    }
    std::printf("%d demo customers stored\n", stored);
    return failed ? 1 : 0;
}
