#include "common/paradox/ParadoxTable.h"

#include "tests/common/paradox/TableFixtures.h"
#include "tests/support/TestFolders.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>

namespace talvo::paradox::testing {
namespace {

// The value type the reader promises for each field letter.
QMetaType ExpectedType(char letter) {
    static const std::map<char, QMetaType> types = {
        {'A', QMetaType::fromType<QString>()},    {'M', QMetaType::fromType<QString>()},
        {'F', QMetaType::fromType<QString>()},    {'#', QMetaType::fromType<QString>()},
        {'N', QMetaType::fromType<double>()},     {'$', QMetaType::fromType<double>()},
        {'S', QMetaType::fromType<qint16>()},     {'I', QMetaType::fromType<qint32>()},
        {'+', QMetaType::fromType<qint32>()},     {'D', QMetaType::fromType<QDate>()},
        {'T', QMetaType::fromType<QTime>()},      {'@', QMetaType::fromType<QDateTime>()},
        {'L', QMetaType::fromType<bool>()},       {'Y', QMetaType::fromType<QByteArray>()},
        {'B', QMetaType::fromType<QByteArray>()}, {'O', QMetaType::fromType<QByteArray>()},
        {'G', QMetaType::fromType<QByteArray>()}};
    return types.at(letter);
}

void ExpectRows(const ParadoxTable& table, const Rows& actual, const Rows& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), table.fields().size());
        for (std::size_t f = 0; f < table.fields().size(); ++f) {
            const Field& field = table.fields()[f];
            const QVariant want = f < expected[r].size() ? expected[r][f] : QVariant();
            const QVariant& got = actual[r][f];
            SCOPED_TRACE(QStringLiteral("row %1 field %2").arg(r).arg(field.name).toStdString());
            if (want.isNull()) {
                EXPECT_TRUE(got.isNull()) << "got " << got.toString().toStdString();
                continue;
            }
            EXPECT_EQ(got.metaType(), ExpectedType(field.letter()));
            EXPECT_EQ(got, want) << "got " << got.toString().toStdString() << ", want "
                                 << want.toString().toStdString();
        }
    }
}

std::vector<int> Ids(const Rows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.at(0).toInt());
    return ids;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST(ParadoxTable, EveryFieldTypeInEveryFileVersion) {
    for (const int version : {3, 4, 5, 9, 10, 11, 12}) {
        SCOPED_TRACE(version);
        test::TestFolder folder;
        TableLayout layout = EveryTypeLayout();
        layout.version = version;
        auto table = WriteAndOpen(folder.path(), QStringLiteral("Clienti"), BuildTable(layout),
                                  {.fallbackCodePage = layout.codePage});
        ASSERT_TRUE(table) << table.error().message().toStdString();
        EXPECT_EQ(table->fileVersion(), version);
        EXPECT_FALSE(table->keyed());
        EXPECT_FALSE(table->encrypted());
        EXPECT_EQ(table->headerRecordCount(), 4);
        ASSERT_EQ(table->fields().size(), layout.fields.size());
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            EXPECT_EQ(table->fields()[i].name, layout.fields[i].name);
            EXPECT_EQ(table->fields()[i].letter(), layout.fields[i].type);
        }
        const ReadOutcome read = ReadRows(table.value());
        ASSERT_FALSE(read.error) << read.error->message().toStdString();
        ExpectRows(table.value(), read.rows, layout.rows);
    }
}

TEST(ParadoxTable, FieldListGivesRecordSizesAndDecimals) {
    test::TestFolder folder;
    const auto table =
        WriteAndOpen(folder.path(), QStringLiteral("Clienti"), BuildTable(EveryTypeLayout()));
    ASSERT_TRUE(table) << table.error().message().toStdString();
    struct Expected {
        const char* name;
        char letter;
        int size;
        int decimals;
    };
    const std::vector<Expected> expected = {
        {"SerialCli", '+', 4, 0},  {"Nome", 'A', 30, 0},   {"Saldo", '$', 8, 0},
        {"Peso", 'N', 8, 0},       {"Zone", 'S', 2, 0},    {"Eventi", 'I', 4, 0},
        {"Installato", 'D', 4, 0}, {"OraTest", 'T', 4, 0}, {"UltimaModifica", '@', 8, 0},
        {"Attivo", 'L', 1, 0},     {"Canone", '#', 17, 2}, {"Codice", 'Y', 4, 0},
        {"Note", 'M', 22, 0},      {"Schema", 'B', 10, 0}, {"Testo", 'F', 18, 0},
        {"Oggetto", 'O', 14, 0},   {"Pianta", 'G', 14, 0}};
    ASSERT_EQ(table->fields().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Field& field = table->fields()[i];
        EXPECT_EQ(field.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(field.letter(), expected[i].letter) << expected[i].name;
        EXPECT_EQ(field.size, expected[i].size) << expected[i].name;
        EXPECT_EQ(field.decimals, expected[i].decimals) << expected[i].name;
    }
    EXPECT_EQ(table->fieldIndex(QStringLiteral("saldo")), 2);
    EXPECT_EQ(table->fieldIndex(QStringLiteral("Missing")), -1);
}

TEST(ParadoxTable, EveryBlockSizeFromOneTo32KiB) {
    for (const int kib : {1, 2, 3, 4, 7, 16, 32}) {
        SCOPED_TRACE(kib);
        test::TestFolder folder;
        TableLayout layout = NumberedLayout(2500);
        layout.blockSizeKiB = kib;
        const TableFiles files = BuildTable(layout);
        auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), files);
        ASSERT_TRUE(table) << table.error().message().toStdString();
        EXPECT_EQ(table->blockSize(), kib * 1024);
        const ReadOutcome read = ReadRows(table.value());
        ASSERT_FALSE(read.error) << read.error->message().toStdString();
        EXPECT_EQ(Ids(read.rows), Range(1, 2500));
        EXPECT_EQ(read.rows.back().at(1).toString(), QStringLiteral("Zona 2500"));
    }
}

TEST(ParadoxTable, KeyedTableIsReadInChainOrderNotFileOrder) {
    test::TestFolder folder;
    TableLayout layout = NumberedLayout(40);
    layout.keyFields = 1;
    layout.rowsPerBlock = 7;
    layout.shuffledChain = true;
    const TableFiles files = BuildTable(layout);
    ASSERT_EQ(files.chain, (std::vector<int>{1, 6, 5, 4, 3, 2}));
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), files);
    ASSERT_TRUE(table) << table.error().message().toStdString();
    EXPECT_TRUE(table->keyed());
    EXPECT_EQ(table->keyFieldCount(), 1);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error) << read.error->message().toStdString();
    EXPECT_EQ(Ids(read.rows), Range(1, 40));
}

TEST(ParadoxTable, DeletedLeftoversAndFreeBlocksAreNotRows) {
    test::TestFolder folder;
    TableLayout layout = NumberedLayout(25);
    layout.rowsPerBlock = 4;  // every block has room left, filled with stale records
    layout.deletedLeftovers = true;
    layout.freeBlocks = 3;
    layout.shuffledChain = true;
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), BuildTable(layout));
    ASSERT_TRUE(table) << table.error().message().toStdString();
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error) << read.error->message().toStdString();
    EXPECT_EQ(Ids(read.rows), Range(1, 25));
}

TEST(ParadoxTable, CountInTheHeaderIsReportedButRowsComeFromTheBlocks) {
    test::TestFolder folder;
    TableLayout layout = NumberedLayout(5);
    layout.headerRecordCount = 99;
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), BuildTable(layout));
    ASSERT_TRUE(table) << table.error().message().toStdString();
    EXPECT_EQ(table->headerRecordCount(), 99);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error);
    EXPECT_EQ(Ids(read.rows), Range(1, 5));
}

TEST(ParadoxTable, OverstatedBlockContentIsClampedToTheBlock) {
    test::TestFolder folder;
    TableLayout layout = NumberedLayout(3);
    layout.blockSizeKiB = 1;
    layout.deletedLeftovers = true;  // the rest of the block holds copies of row 1
    TableFiles files = BuildTable(layout);
    // Claim far more data than a 1 KiB block holds.
    qToLittleEndian<qint16>(30000, files.db.data() + files.blockOffset(1) + 4);
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), files);
    ASSERT_TRUE(table);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error) << read.error->message().toStdString();
    const int capacity = (1024 - 6) / 24;
    ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(Ids(read.rows).back(), 1);
}

TEST(ParadoxTable, EmptyTableHasFieldsAndNoRows) {
    test::TestFolder folder;
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), BuildTable(NumberedLayout(0)));
    ASSERT_TRUE(table) << table.error().message().toStdString();
    EXPECT_EQ(table->fields().size(), 2u);
    const ReadOutcome read = ReadRows(table.value());
    EXPECT_FALSE(read.error);
    EXPECT_TRUE(read.rows.empty());
}

TEST(ParadoxTable, TextIsDecodedInTheTablesCodePage) {
    struct Case {
        int codePage;
        QString text;
    };
    // Each text has characters whose bytes differ between these pages.
    const std::vector<Case> cases = {
        {1252, QStringLiteral("Citt\u00e0 \u20ac 5")},
        {850, QStringLiteral("Citt\u00e0 \u00f8 \u00c8")},
        {437, QStringLiteral("Citt\u00e0 \u00a2 \u2592")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        test::TestFolder folder;
        TableLayout layout;
        layout.codePage = c.codePage;
        layout.fields = {{QStringLiteral("Localit\u00e0"), 'A', 20},
                         {QStringLiteral("Note"), 'M', 1}};
        layout.rows = {{c.text, c.text}};
        auto table = WriteAndOpen(folder.path(), QStringLiteral("Citta"), BuildTable(layout));
        ASSERT_TRUE(table) << table.error().message().toStdString();
        EXPECT_EQ(table->codePage(), c.codePage);
        EXPECT_EQ(table->fields()[0].name, QStringLiteral("Localit\u00e0"));
        const ReadOutcome read = ReadRows(table.value());
        ASSERT_FALSE(read.error) << read.error->message().toStdString();
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0][0].toString(), c.text);
        EXPECT_EQ(read.rows[0][1].toString(), c.text);
    }
}

TEST(ParadoxTable, Version3TableUsesTheFallbackCodePage) {
    // Byte 0x9B is o-slash in page 850 and a cent sign in page 437.
    test::TestFolder folder;
    TableLayout layout;
    layout.version = 3;
    layout.codePage = 850;
    layout.fields = {{QStringLiteral("Nome"), 'A', 8}};
    layout.rows = {{QStringLiteral("\u00f8")}};
    WriteTable(folder.path(), QStringLiteral("Vecchia"), BuildTable(layout));
    const QString path = folder.file(QStringLiteral("Vecchia.DB"));

    for (const auto& [fallback, expected] : std::vector<std::pair<int, QString>>{
             {850, QStringLiteral("\u00f8")}, {437, QStringLiteral("\u00a2")}}) {
        auto table = ParadoxTable::open(path, {.fallbackCodePage = fallback});
        ASSERT_TRUE(table) << table.error().message().toStdString();
        EXPECT_EQ(table->codePage(), fallback);
        const ReadOutcome read = ReadRows(table.value());
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0][0].toString(), expected);
    }
}

TEST(ParadoxTable, EncryptedTableIsReportedByNameAndNotRead) {
    for (const int version : {3, 9, 12}) {
        SCOPED_TRACE(version);
        test::TestFolder folder;
        TableLayout layout = NumberedLayout(10);
        layout.version = version;
        layout.encrypted = true;
        auto table = WriteAndOpen(folder.path(), QStringLiteral("Segreta"), BuildTable(layout));
        ASSERT_TRUE(table) << table.error().message().toStdString();
        EXPECT_TRUE(table->encrypted());
        EXPECT_EQ(table->fields().size(), 2u);
        const ReadOutcome read = ReadRows(table.value());
        EXPECT_TRUE(read.rows.empty());
        ASSERT_TRUE(read.error);
        EXPECT_TRUE(read.error->file.endsWith(QStringLiteral("Segreta.DB")));
        EXPECT_TRUE(read.error->reason.contains(QStringLiteral("encrypted")));
    }
}

TEST(ParadoxTable, ReaderCanBePulledRowByRow) {
    test::TestFolder folder;
    TableLayout layout = NumberedLayout(30);
    layout.rowsPerBlock = 4;
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Zone"), BuildTable(layout));
    ASSERT_TRUE(table);
    RowReader first = table->rows();
    RowReader second = table->rows();
    std::vector<QVariant> row;
    ASSERT_TRUE(first.next(row));
    EXPECT_EQ(row[0].toInt(), 1);
    // Independent readers, and a moved reader carries on where it was.
    ASSERT_TRUE(second.next(row));
    EXPECT_EQ(row[0].toInt(), 1);
    RowReader moved = std::move(first);
    int count = 1;
    while (moved.next(row)) ++count;
    EXPECT_EQ(count, 30);
    EXPECT_EQ(row[0].toInt(), 30);
    EXPECT_FALSE(moved.error());
    EXPECT_FALSE(moved.next(row));
}

TEST(ParadoxTable, TenThousandCustomersWithMemosStreamThrough) {
    test::TestFolder folder;
    TableLayout layout;
    layout.tableName = QStringLiteral("Clienti");
    layout.blockSizeKiB = 4;
    layout.keyFields = 1;
    layout.shuffledChain = true;
    layout.fields = {{QStringLiteral("SerialCli"), '+'},
                     {QStringLiteral("Nome"), 'A', 35},
                     {QStringLiteral("Attivazione"), 'D'},
                     {QStringLiteral("Note"), 'M', 10}};
    constexpr int kCustomers = 12000;
    for (int id = 1; id <= kCustomers; ++id) {
        const QVariant note =
            id % 10 == 0 ? QVariant(QStringLiteral("Nota %1 ").arg(id).repeated(8)) : QVariant();
        layout.rows.push_back(
            {id, QStringLiteral("Cliente %1").arg(id), QDate(2000, 1, 1).addDays(id), note});
    }
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Clienti"), BuildTable(layout));
    ASSERT_TRUE(table) << table.error().message().toStdString();
    int rows = 0;
    int notes = 0;
    qint64 idSum = 0;
    const auto error = table->forEachRow([&](const std::vector<QVariant>& row) {
        ++rows;
        idSum += row[0].toInt();
        if (!row[3].isNull()) {
            ++notes;
            EXPECT_TRUE(
                row[3].toString().startsWith(QStringLiteral("Nota %1 ").arg(row[0].toInt())));
        }
        EXPECT_EQ(row[2].toDate(), QDate(2000, 1, 1).addDays(row[0].toInt()));
    });
    ASSERT_FALSE(error) << error->message().toStdString();
    EXPECT_EQ(rows, kCustomers);
    EXPECT_EQ(notes, kCustomers / 10);
    EXPECT_EQ(idSum, qint64{kCustomers} * (kCustomers + 1) / 2);
}

}  // namespace
}  // namespace talvo::paradox::testing
