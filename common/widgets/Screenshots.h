#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace talvo {

// Removes "--screenshots DIR" from `arguments` and returns DIR; empty when
// the option is absent. A "--screenshots" without a folder after it stays in
// `arguments`, so the caller's own check of unknown arguments still sees it.
QString TakeScreenshotsArgument(QStringList& arguments);

// The folder the documentation's pictures are written to. Each program
// decides what to shoot; this only creates the folder, saves a widget as a
// PNG under a name and remembers whether every picture was written.
class ScreenshotFolder {
public:
    explicit ScreenshotFolder(QString path);

    // Creates the folder; false (and said on stderr) when it cannot be.
    [[nodiscard]] bool create();
    // Lets the widget lay itself out and paint, then saves it as `name` in
    // the folder. A file that cannot be written is said on stderr and
    // returned as false.
    bool save(QWidget& widget, const QString& name);
    // A picture that could not even be prepared: says `why` on stderr and
    // counts as a file not written.
    void fail(const QString& why);
    // The path of `name` in the folder.
    [[nodiscard]] QString filePath(const QString& name) const;
    [[nodiscard]] const QString& folder() const { return folder_; }
    // Whether every save so far wrote its file.
    [[nodiscard]] bool allSaved() const { return allSaved_; }

private:
    QString folder_;
    bool allSaved_ = true;
};

}  // namespace talvo
