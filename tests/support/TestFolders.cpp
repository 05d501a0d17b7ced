#include "tests/support/TestFolders.h"

#include "common/platform/ResourceDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace talvo::test {

TestFolder::TestFolder() {
    hadConfigHome_ = qEnvironmentVariableIsSet("TALVO_CONFIG_HOME");
    previousConfigHome_ = qgetenv("TALVO_CONFIG_HOME");
    qputenv("TALVO_CONFIG_HOME", (dir_.path() + QStringLiteral("/config")).toUtf8());
}

TestFolder::~TestFolder() {
    if (hadConfigHome_)
        qputenv("TALVO_CONFIG_HOME", previousConfigHome_);
    else
        qunsetenv("TALVO_CONFIG_HOME");
}

QString TestFolder::file(const QString& relative) const { return dir_.filePath(relative); }

void TestFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << target.toStdString();
    out.write(bytes);
}

QByteArray TestFolder::read(const QString& relative) const {
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

CurrentDirScope::CurrentDirScope(const QString& path) : previous_(QDir::currentPath()) {
    QDir::setCurrent(path);
}

CurrentDirScope::~CurrentDirScope() { QDir::setCurrent(previous_); }

QString ResourcesFolder() { return ResourceDir(); }

QString ProgramsFolder() {
    const QString fromEnv = qEnvironmentVariable("TALVO_BIN_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(TALVO_TEST_BIN_DIR) : fromEnv;
}

}  // namespace talvo::test
