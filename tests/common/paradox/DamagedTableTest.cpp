#include "common/paradox/ParadoxTable.h"

#include "tests/common/paradox/MemoFileBuilder.h"
#include "tests/common/paradox/TableFixtures.h"
#include "tests/support/TestFolders.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace talvo::paradox::testing {
namespace {

// Three 1 KiB blocks of two rows; row 1's memo is in a shared .MB block,
// row 2's in a block of its own.
TableLayout DamageBaseLayout() {
    TableLayout layout;
    layout.tableName = QStringLiteral("Clienti");
    layout.blockSizeKiB = 1;
    layout.rowsPerBlock = 2;
    layout.fields = {{QStringLiteral("Nome"), 'A', 10},
                     {QStringLiteral("Id"), 'I'},
                     {QStringLiteral("Note"), 'M', 4}};
    layout.rows = {{QStringLiteral("Uno"), 1, QStringLiteral("n").repeated(100)},
                   {QStringLiteral("Due"), 2, QStringLiteral("m").repeated(3000)},
                   {QStringLiteral("Tre"), 3, QStringLiteral("ok")},
                   {QStringLiteral("Quattro"), 4, QVariant()},
                   {QStringLiteral("Cinque"), 5, QVariant()},
                   {QStringLiteral("Sei"), 6, QVariant()}};
    return layout;
}

// Record layout of the base table.
constexpr int kRecordSize = 28;
constexpr int kMemoLocation = 18;
constexpr int kMemoLength = 22;

void PutU16(QByteArray& bytes, qint64 at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void PutU32(QByteArray& bytes, qint64 at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}
qint64 RecordOffset(const TableFiles& files, int row) {
    return files.blockOffset(files.chain[row / 2]) + 6 + (row % 2) * kRecordSize;
}
quint32 MemoLocation(const TableFiles& files, int row) {
    return qFromLittleEndian<quint32>(files.db.constData() + RecordOffset(files, row) +
                                      kMemoLocation);
}

struct Damage {
    const char* label;
    std::function<void(TableFiles&)> apply;
    const char* file;    // the file the error must name
    const char* reason;  // words the reason must contain
};

std::vector<Damage> Damages() {
    return {
        {"short file", [](TableFiles& f) { f.db.truncate(40); }, "Clienti.DB", "too short"},
        {"empty file", [](TableFiles& f) { f.db.clear(); }, "Clienti.DB", "too short"},
        {"header size past the end", [](TableFiles& f) { PutU16(f.db, 0x02, 0xF000); },
         "Clienti.DB", "header size"},
        {"header too small for the field list", [](TableFiles& f) { PutU16(f.db, 0x02, 0x80); },
         "Clienti.DB", "does not fit"},
        {"record size off by one", [](TableFiles& f) { PutU16(f.db, 0x00, kRecordSize + 1); },
         "Clienti.DB", "record size 29"},
        {"block size code 33", [](TableFiles& f) { f.db[0x05] = 33; }, "Clienti.DB",
         "block size code 33"},
        {"unknown field type", [](TableFiles& f) { f.db[0x78] = 0x07; }, "Clienti.DB",
         "unknown type code 0x07"},
        {"wrong size for a fixed type", [](TableFiles& f) { f.db[0x78 + 3] = 2; }, "Clienti.DB",
         "takes 4 bytes"},
        {"no fields", [](TableFiles& f) { PutU16(f.db, 0x21, 0); }, "Clienti.DB", "0 fields"},
        {"unknown version", [](TableFiles& f) { f.db[0x39] = 0x20; }, "Clienti.DB",
         "unknown file version 32"},
        {"primary index instead of a table", [](TableFiles& f) { f.db[0x04] = 1; }, "Clienti.DB",
         "file type 1"},
        {"looping chain", [](TableFiles& f) { PutU16(f.db, f.blockOffset(f.chain[2]), 1); },
         "Clienti.DB", "loops back to block 1"},
        {"block pointing to itself", [](TableFiles& f) { PutU16(f.db, f.blockOffset(2), 2); },
         "Clienti.DB", "loops back to block 2"},
        {"chain pointing outside the file",
         [](TableFiles& f) { PutU16(f.db, f.blockOffset(f.chain[1]), 500); }, "Clienti.DB",
         "block 500"},
        {"first block outside the file", [](TableFiles& f) { PutU16(f.db, 0x0E, 77); },
         "Clienti.DB", "block 77"},
        {"last block cut short", [](TableFiles& f) { f.db.chop(100); }, "Clienti.DB",
         "holds 2 blocks"},
        // The chain stops after two blocks and the header's row count was
        // cut to the four rows they hold.
        {"chain cut short with a row count that agrees",
         [](TableFiles& f) {
             PutU16(f.db, f.blockOffset(f.chain[1]), 0);
             PutU32(f.db, 0x06, 4);
         },
         "Clienti.DB", "ends at block 2, but the header names block 3 as its last"},
        // The same with the last block field mended and the third block cut off.
        {"file cut at a block with the chain, count and last block mended",
         [](TableFiles& f) {
             PutU16(f.db, f.blockOffset(f.chain[1]), 0);
             PutU32(f.db, 0x06, 4);
             PutU16(f.db, 0x10, 2);
             f.db.truncate(f.blockOffset(3));
         },
         "Clienti.DB", "the header counts 3 blocks, but the file holds 2 blocks"},
        {"memo pointer outside the memo file",
         [](TableFiles& f) {
             PutU32(f.db, RecordOffset(f, 1) + kMemoLocation, 0x00F00000u | 0xFF);
         },
         "Clienti.MB", "past the end"},
        {"memo pointer into the memo header",
         [](TableFiles& f) { PutU32(f.db, RecordOffset(f, 1) + kMemoLocation, 0x000001FFu); },
         "Clienti.MB", "inside the file header"},
        {"memo slot out of range",
         [](TableFiles& f) {
             const quint32 shared = MemoLocation(f, 0) & ~0xFFu;
             PutU32(f.db, RecordOffset(f, 0) + kMemoLocation, shared | 64);
         },
         "Clienti.MB", "slot 64"},
        {"memo slot emptied",
         [](TableFiles& f) {
             const quint32 location = MemoLocation(f, 0);
             const qint64 entry = (location & ~0xFFu) + 12 + 5 * (location & 0xFF);
             f.mb.replace(entry, 5, QByteArray(5, '\0'));
         },
         "Clienti.MB", "holds no memo"},
        {"memo block of the wrong type",
         [](TableFiles& f) { f.mb[MemoLocation(f, 1) & ~0xFFu] = 4; }, "Clienti.MB",
         "not a single-memo block"},
        {"memo length disagrees with the table",
         [](TableFiles& f) { PutU32(f.db, RecordOffset(f, 1) + kMemoLength, 2999); }, "Clienti.MB",
         "the table says 2999"},
        {"memo file cut inside a memo",
         [](TableFiles& f) { f.mb.truncate((MemoLocation(f, 1) & ~0xFFu) + 100); }, "Clienti.MB",
         "past the end"},
        {"memo file missing", [](TableFiles& f) { f.mb.clear(); }, "Clienti.MB",
         "cannot be opened"},
        {"memo file of another kind", [](TableFiles& f) { f.mb[0] = 2; }, "Clienti.MB",
         "not a Paradox memo file"},
        {"leader length longer than the leader",
         [](TableFiles& f) { PutU32(f.db, RecordOffset(f, 2) + kMemoLength, 200); }, "Clienti.DB",
         "200 bytes in a leader of 4"},
        {"field value that is no date",
         [](TableFiles& f) {
             // Id becomes a date field; row 1's stored 1 then is day 0.
             f.db[0x78 + 2] = 0x02;
             qToBigEndian<quint32>(0x80000000u, f.db.data() + RecordOffset(f, 0) + 10);
         },
         "Clienti.DB", "not a date"},
    };
}

TEST(DamagedTable, EachDamageGivesAnErrorNamingTheFileAndTheFault) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.label);
        test::TestFolder folder;
        TableFiles files = BuildTable(DamageBaseLayout());
        ASSERT_FALSE(files.mb.isEmpty());
        damage.apply(files);
        WriteTable(folder.path(), QStringLiteral("Clienti"), files);

        std::optional<ParadoxError> error;
        auto table = ParadoxTable::open(folder.file(QStringLiteral("Clienti.DB")));
        if (table)
            error = ReadRows(table.value()).error;
        else
            error = table.error();
        ASSERT_TRUE(error.has_value()) << "no error";
        EXPECT_TRUE(error->file.endsWith(QString::fromLatin1(damage.file)))
            << error->file.toStdString();
        EXPECT_TRUE(error->reason.contains(QString::fromLatin1(damage.reason)))
            << error->reason.toStdString();
        EXPECT_TRUE(error->message().contains(QString::fromLatin1(damage.file)));
    }
}

TEST(DamagedTable, RecordLargerThanABlockIsRefused) {
    test::TestFolder folder;
    TableLayout layout;
    layout.blockSizeKiB = 2;
    for (const char* name : {"A", "B", "C", "D", "E"})
        layout.fields.push_back({QString::fromLatin1(name), 'A', 255});
    TableFiles files = BuildTable(layout);
    files.db[0x05] = 1;  // 1275-byte records in 1 KiB blocks
    const auto table = WriteAndOpen(folder.path(), QStringLiteral("Larga"), files);
    ASSERT_FALSE(table);
    EXPECT_TRUE(table.error().file.endsWith(QStringLiteral("Larga.DB")));
    EXPECT_TRUE(table.error().reason.contains(QStringLiteral("do not fit in blocks of 1024")))
        << table.error().reason.toStdString();
}

TEST(DamagedTable, RowsBeforeADamagedBlockAreStillDelivered) {
    test::TestFolder folder;
    TableFiles files = BuildTable(DamageBaseLayout());
    PutU16(files.db, files.blockOffset(files.chain[1]), 500);
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Clienti"), files);
    ASSERT_TRUE(table);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_TRUE(read.error);
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[3][1].toInt(), 4);
}

// Any single damaged byte of the header, the first block or the memo file's
// first blocks ends in rows or a named error, never in a crash or a hang.
TEST(DamagedTable, EverySingleDamagedByteEndsInRowsOrANamedError) {
    test::TestFolder folder;
    const TableFiles intact = BuildTable(DamageBaseLayout());
    const qint64 firstBlock = intact.blockOffset(intact.chain[0]);
    struct Spot {
        bool inMemo;
        qint64 from;
        qint64 to;
    };
    const qint64 sharedBlock = MemoLocation(intact, 0) & ~0xFFu;
    const qint64 sharedSlot = sharedBlock + 12 + 5 * (MemoLocation(intact, 0) & 0xFF);
    // The fixed header fields and the field list; the block header and the
    // first record's memo pointer; the memo header and the first memo's slot.
    const std::vector<Spot> spots = {
        {false, 0, 0x40},
        {false, 0x78, 0x7E},
        {false, firstBlock, firstBlock + 6},
        {false, firstBlock + 6 + kMemoLocation, firstBlock + 6 + kRecordSize},
        {true, 0, 3},
        {true, sharedBlock, sharedBlock + 3},
        {true, sharedSlot, sharedSlot + 5}};
    const std::size_t mostRows = 3 * ((1024 - 6) / kRecordSize);
    int errors = 0;
    for (const Spot& spot : spots) {
        for (qint64 at = spot.from; at < spot.to; ++at) {
            for (const char value : {'\x00', '\xFF'}) {
                TableFiles files = intact;
                (spot.inMemo ? files.mb : files.db)[at] = value;
                const auto table = WriteAndOpen(folder.path(), QStringLiteral("Clienti"), files);
                std::optional<ParadoxError> error;
                if (table) {
                    const ReadOutcome read = ReadRows(table.value());
                    EXPECT_LE(read.rows.size(), mostRows);
                    error = read.error;
                } else {
                    error = table.error();
                }
                if (!error) continue;
                ++errors;
                EXPECT_TRUE(error->file.endsWith(QStringLiteral("Clienti.DB")) ||
                            error->file.endsWith(QStringLiteral("Clienti.MB")))
                    << error->file.toStdString();
                EXPECT_FALSE(error->reason.isEmpty());
            }
        }
    }
    EXPECT_GT(errors, 0);
}

TEST(DamagedTable, MissingTableNamesTheFile) {
    test::TestFolder folder;
    const auto table = ParadoxTable::open(folder.file(QStringLiteral("Assente.DB")));
    ASSERT_FALSE(table);
    EXPECT_TRUE(table.error().file.endsWith(QStringLiteral("Assente.DB")));
    EXPECT_TRUE(table.error().reason.contains(QStringLiteral("cannot be opened")));
}

}  // namespace
}  // namespace talvo::paradox::testing
