#pragma once

#include <QString>
#include <QTemporaryDir>

namespace talvo::test {

// A fresh folder for one test, removed afterwards. Also redirects the
// per-user settings into it (TALVO_CONFIG_HOME) for the test's lifetime.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] QString path() const { return dir_.path(); }
    [[nodiscard]] QString file(const QString& relative) const;
    // Writes `bytes` to `relative`, creating folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    [[nodiscard]] QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QByteArray previousConfigHome_;
    bool hadConfigHome_ = false;
};

// Changes the current directory for a scope.
class CurrentDirScope {
public:
    explicit CurrentDirScope(const QString& path);
    ~CurrentDirScope();
    CurrentDirScope(const CurrentDirScope&) = delete;
    CurrentDirScope& operator=(const CurrentDirScope&) = delete;

private:
    QString previous_;
};

// The shipped resources folder (see ResourceDir).
[[nodiscard]] QString ResourcesFolder();
// The folder holding the built programs ($TALVO_BIN_DIR, else the build's bin folder).
[[nodiscard]] QString ProgramsFolder();

}  // namespace talvo::test
