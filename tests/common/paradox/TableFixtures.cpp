#include "tests/common/paradox/TableFixtures.h"

#include <QDateTime>
#include <QDir>
#include <QTime>

namespace talvo::paradox::testing {

ReadOutcome ReadRows(const ParadoxTable& table) {
    ReadOutcome outcome;
    outcome.error =
        table.forEachRow([&](const std::vector<QVariant>& row) { outcome.rows.push_back(row); });
    return outcome;
}

Result<ParadoxTable> WriteAndOpen(const QString& folder, const QString& baseName,
                                  const TableFiles& files, const OpenOptions& options) {
    WriteTable(folder, baseName, files);
    return ParadoxTable::open(QDir(folder).filePath(baseName + QStringLiteral(".DB")), options);
}

TableLayout EveryTypeLayout() {
    TableLayout layout;
    layout.tableName = QStringLiteral("Clienti");
    layout.fields = {
        {QStringLiteral("SerialCli"), '+'},      {QStringLiteral("Nome"), 'A', 30},
        {QStringLiteral("Saldo"), '$'},          {QStringLiteral("Peso"), 'N'},
        {QStringLiteral("Zone"), 'S'},           {QStringLiteral("Eventi"), 'I'},
        {QStringLiteral("Installato"), 'D'},     {QStringLiteral("OraTest"), 'T'},
        {QStringLiteral("UltimaModifica"), '@'}, {QStringLiteral("Attivo"), 'L'},
        {QStringLiteral("Canone"), '#', 2},      {QStringLiteral("Codice"), 'Y', 4},
        {QStringLiteral("Note"), 'M', 12},       {QStringLiteral("Schema"), 'B', 0},
        {QStringLiteral("Testo"), 'F', 8},       {QStringLiteral("Oggetto"), 'O', 4},
        {QStringLiteral("Pianta"), 'G', 4},
    };
    QByteArray binary;
    for (int i = 0; i < 3000; ++i) binary.append(static_cast<char>(i * 7));
    const QString longNote = QStringLiteral("Centrale al piano terra. ").repeated(200);
    layout.rows = {
        {1, QStringLiteral("Rossi Impianti"), 1234.5, -0.25, -12, 100000, QDate(1996, 5, 4),
         QTime(8, 30, 0, 250), QDateTime(QDate(2003, 11, 30), QTime(23, 59, 59, 999), Qt::UTC),
         true, QStringLiteral("-12.50"), QByteArray("\x01\x02\x03\x04", 4), QStringLiteral("breve"),
         QByteArray("\x00\x01\x02", 3), QStringLiteral("fmt"), QByteArray("ole!"),
         QByteArray("gif")},
        {2, QStringLiteral("Bianchi & Figli"), -99.99, 3.0e10, 32767, -2147483647,
         QDate(2024, 2, 29), QTime(0, 0), QDateTime(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC),
         false, QStringLiteral("0.07"), QByteArray(4, '\xFF'),
         QStringLiteral("Una nota di media lunghezza, oltre il leader ma sotto i 2 KiB."), binary,
         longNote, QByteArray(600, 'o'), QByteArray(5000, 'g')},
        {3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant()},
        {4, QStringLiteral("Zero non \u00e8 vuoto"), 0.0, 0.0, 0, 0, QDate(100, 1, 1),
         QTime(23, 59, 59, 999), QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1), Qt::UTC), false,
         QStringLiteral("0.00"), QByteArray("\0\0\0\x01", 4), longNote, QByteArray(1, 'x'),
         QStringLiteral("x"), QVariant(), QVariant()},
    };
    return layout;
}

TableLayout NumberedLayout(int count) {
    TableLayout layout;
    layout.tableName = QStringLiteral("Zone");
    layout.fields = {{QStringLiteral("Id"), 'I'}, {QStringLiteral("Nome"), 'A', 20}};
    for (int id = 1; id <= count; ++id)
        layout.rows.push_back({id, QStringLiteral("Zona %1").arg(id)});
    return layout;
}

}  // namespace talvo::paradox::testing
