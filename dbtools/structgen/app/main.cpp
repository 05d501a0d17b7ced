// talvo-structgen <structure source> <output folder>: writes DBSTRUCT1.DB and
// DBsTRUCT2.DB from the readable description.
#include "common/db/DatabaseError.h"
#include "common/db/StructureSource.h"
#include "common/db/StructureTables.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: talvo-structgen <structure source> <output folder>\n");
        return 2;
    }
    try {
        const talvo::db::StructureDescription description =
            talvo::db::ReadStructureSource(args.at(1));
        talvo::db::WriteStructureTables(description, args.at(2));
        std::printf("%zu tables, version %d\n", description.tables.size(), description.version);
    } catch (const talvo::db::DatabaseError& error) {
        std::fprintf(stderr, "talvo-structgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
