#include "common/paradox/MemoFile.h"
#include "common/paradox/ParadoxTable.h"

#include "tests/common/paradox/MemoFileBuilder.h"
#include "tests/common/paradox/TableFixtures.h"
#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo::paradox::testing {
namespace {

QByteArray Pattern(int length, int seed) {
    QByteArray bytes;
    for (int i = 0; i < length; ++i) bytes.append(static_cast<char>((i * 31 + seed) & 0xFF));
    return bytes;
}

// Each storage form, at the lengths where one form hands over to the next.
TEST(MemoFile, ReadsSingleAndSharedBlocksAtTheirEdges) {
    test::TestFolder folder;
    MemoFileBuilder builder;
    struct Stored {
        QByteArray data;
        quint32 location;
        bool ownBlock;
    };
    std::vector<Stored> stored;
    for (const int length : {1, 15, 16, 17, 255, 2048, 2049, 4087, 4088, 9000}) {
        const QByteArray data = Pattern(length, length);
        stored.push_back({data, builder.add(data), length > 2048});
    }
    // A small value alone in a block is valid too.
    stored.push_back({Pattern(10, 1), builder.addSingle(Pattern(10, 1)), true});
    folder.write(QStringLiteral("Note.MB"), builder.bytes());

    auto memo = MemoFile::open(folder.file(QStringLiteral("Note.MB")));
    ASSERT_TRUE(memo) << memo.error().message().toStdString();
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.data.size());
        if (s.ownBlock)
            EXPECT_EQ(s.location & 0xFF, 0xFFu);
        else
            EXPECT_LT(s.location & 0xFF, 64u);
        auto read = memo->read(s.location, static_cast<std::uint32_t>(s.data.size()));
        ASSERT_TRUE(read) << read.error().message().toStdString();
        EXPECT_EQ(read.value(), s.data);
    }
}

TEST(MemoFile, ManySmallMemosSpreadOverSeveralSharedBlocks) {
    test::TestFolder folder;
    TableLayout layout;
    layout.fields = {{QStringLiteral("Id"), 'I'}, {QStringLiteral("Note"), 'M', 4}};
    // 64 slots per shared block and about 3.7 KiB of room: both limits are hit.
    for (int id = 1; id <= 300; ++id)
        layout.rows.push_back({id, QStringLiteral("memo %1 ").arg(id).repeated(1 + id % 9)});
    const TableFiles files = BuildTable(layout);
    EXPECT_GT(files.mb.size(), 4 * MemoFileBuilder::kBlock);
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Eventi"), files);
    ASSERT_TRUE(table);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error) << read.error->message().toStdString();
    ASSERT_EQ(read.rows.size(), layout.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        EXPECT_EQ(read.rows[i][1], layout.rows[i][1]) << i;
}

TEST(MemoFile, MemoFileIsFoundWhateverTheCaseOfItsName) {
    for (const QString& name :
         {QStringLiteral("Eventi.MB"), QStringLiteral("Eventi.mb"), QStringLiteral("EVENTI.MB")}) {
        SCOPED_TRACE(name.toStdString());
        test::TestFolder folder;
        TableLayout layout;
        layout.fields = {{QStringLiteral("Note"), 'M', 1}};
        layout.rows = {{QStringLiteral("testo fuori dal leader")}};
        const TableFiles files = BuildTable(layout);
        folder.write(QStringLiteral("Eventi.DB"), files.db);
        folder.write(name, files.mb);
        auto table = ParadoxTable::open(folder.file(QStringLiteral("Eventi.DB")));
        ASSERT_TRUE(table);
        const ReadOutcome read = ReadRows(table.value());
        ASSERT_FALSE(read.error) << read.error->message().toStdString();
        EXPECT_EQ(read.rows.at(0).at(0).toString(), QStringLiteral("testo fuori dal leader"));
    }
}

TEST(MemoFile, ValuesInTheLeaderNeedNoMemoFile) {
    test::TestFolder folder;
    TableLayout layout;
    layout.fields = {{QStringLiteral("Note"), 'M', 20}, {QStringLiteral("Dati"), 'B', 6}};
    layout.rows = {{QStringLiteral("tutto nel leader"), QByteArray("\x00\x07", 2)},
                   {QStringLiteral("esattamente venti ch"), QVariant()}};
    const TableFiles files = BuildTable(layout);
    ASSERT_TRUE(files.mb.isEmpty());
    auto table = WriteAndOpen(folder.path(), QStringLiteral("Brevi"), files);
    ASSERT_TRUE(table);
    const ReadOutcome read = ReadRows(table.value());
    ASSERT_FALSE(read.error) << read.error->message().toStdString();
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0][0].toString(), QStringLiteral("tutto nel leader"));
    EXPECT_EQ(read.rows[0][1].toByteArray(), QByteArray("\x00\x07", 2));
    EXPECT_EQ(read.rows[1][0].toString(), QStringLiteral("esattamente venti ch"));
    EXPECT_TRUE(read.rows[1][1].isNull());
}

}  // namespace
}  // namespace talvo::paradox::testing
