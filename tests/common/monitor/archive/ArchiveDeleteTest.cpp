#include "common/monitor/archive/ArchiveOperations.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvo::monitor {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// A delete killed at any moment leaves the archive as it was or as the
// delete makes it, never a mixture, a truncated file or none at all.
TEST(ArchiveDelete, KilledAtAnyMomentLeavesTheOldOrTheNewArchive) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    std::vector<LogRecord> all;
    std::vector<LogRecord> others;
    for (int i = 0; i < 300'000; ++i) {
        all.push_back({kArchiveTimeOf2000 + i / 100.0, i % 2, i % 80, 0});
        if (i % 2 == 1) others.push_back(all.back());
    }
    const QByteArray oldBytes = test::ArchiveBytes(all);
    const QByteArray newBytes = test::ArchiveBytes(others);
    Panels panels;
    panels[0].Name = QStringLiteral("Deleted");
    const ArchiveFilter filter({QStringLiteral("Deleted"), {}, {}}, panels);

    // How long one delete takes here, so the kills spread over it.
    folder.write(QStringLiteral("Data/Logger.Dat"), oldBytes);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(DeleteFromArchive(archive, filter).error.isEmpty());
    const qint64 deleteMicroseconds = std::max<qint64>(1000, timer.nsecsElapsed() / 1000);
    ASSERT_EQ(ReadAll(archive.path()), newBytes);

    std::mt19937 random(20251213);
    std::uniform_int_distribution<qint64> moment(0, deleteMicroseconds * 3 / 2);
    int old = 0;
    int replaced = 0;
    for (int iteration = 0; iteration < 8; ++iteration) {
        folder.write(QStringLiteral("Data/Logger.Dat"), oldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool ok = DeleteFromArchive(archive, filter).error.isEmpty();
            _exit(ok ? 0 : 1);
        }
        usleep(static_cast<useconds_t>(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const QByteArray left = ReadAll(archive.path());
        ASSERT_TRUE(left == oldBytes || left == newBytes)
            << "iteration " << iteration << ": " << left.size() << " bytes";
        (left == oldBytes ? old : replaced) += 1;
    }
    std::printf("killed deletes: %d left the old archive, %d the new one\n", old, replaced);
}

}  // namespace
}  // namespace talvo::monitor
