// make_old_style_folder INSTALLATION CUSTOMERS: writes INSTALLATION/DATA as
// the earlier programs left it (Paradox tables of every described table),
// for trying talvo-migrator --import-paradox by hand.
#include "tests/common/paradox/OldStyleFolder.h"

#include "common/db/DatabaseError.h"
#include "common/db/StructureSource.h"

#include "common/platform/ResourceDir.h"

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make_old_style_folder INSTALLATION CUSTOMERS\n");
        return 2;
    }
    try {
        const auto description = talvo::db::ReadStructureSource(
            talvo::ResourceDir() + QStringLiteral("/structure/structure.txt"));
        talvo::paradox::testing::OldStyleFolderOptions options;
        options.customers = arguments[2].toInt();
        const auto counts = talvo::paradox::testing::WriteOldStyleFolder(
            arguments[1] + QStringLiteral("/DATA"), description, options);
        for (const auto& [table, rows] : counts)
            std::printf("%s: %lld rows\n", qPrintable(table), static_cast<long long>(rows));
    } catch (const talvo::db::DatabaseError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        return 1;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
