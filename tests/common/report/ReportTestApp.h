#pragma once

#include <QGuiApplication>

namespace talvo::test {

// Fonts need a GUI application; one per test binary.
inline QGuiApplication& ReportTestApplication() {
    static int argc = 1;
    static char name[] = "test_common_report";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

}  // namespace talvo::test
