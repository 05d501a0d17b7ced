#pragma once

#include <QApplication>

namespace talvo::test {

// The one QApplication of a widget test binary.
inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_common_widgets";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace talvo::test
