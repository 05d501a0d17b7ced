#pragma once

#include <QCoreApplication>

namespace talvo::test {

// The one application object of the mail tests: the dispatcher's ends come
// back through its event loop.
inline QCoreApplication& MailTestApp() {
    static int argc = 1;
    static char name[] = "test_monitor_mail";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

}  // namespace talvo::test
