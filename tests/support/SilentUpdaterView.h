#pragma once

#include "dbtools/migrator/UpdaterView.h"

namespace talvo::test {

// The updater's window for runs that show nothing: tests and benchmarks.
class SilentUpdaterView final : public migrator::UpdaterView {
public:
    void setTexts(const QString&, const QString&, const QString&, const QString&,
                  const QString&) override {}
    void setDatabaseLabel(const QString&) override {}
    void setTableLabel(const QString&) override {}
    void showPanel() override {}
    void beep() override {}
    void processEvents() override {}
};

}  // namespace talvo::test
