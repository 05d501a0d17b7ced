#pragma once

#include <QString>

namespace talvo::migrator {

// What the updater's window shows; tests fake it.
class UpdaterView {
public:
    virtual ~UpdaterView() = default;
    // Called only when the language file was read; otherwise the window keeps
    // the captions of its design.
    virtual void setTexts(const QString& caption, const QString& pleaseWait,
                          const QString& fileInWork, const QString& ok, const QString& cancel) = 0;
    virtual void setDatabaseLabel(const QString& text) = 0;
    virtual void setTableLabel(const QString& text) = 0;
    virtual void showPanel() = 0;
    virtual void beep() = 0;
    virtual void processEvents() = 0;
};

}  // namespace talvo::migrator
