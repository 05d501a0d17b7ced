#pragma once

#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace talvo::test {

// A pseudo-terminal pair whose slave a port opens; the test plays the other
// end through the master.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            path_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~PseudoTerminal() { closeMaster(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] int master() const { return master_; }
    // Hangs up the slave's line, as an unplugged adapter does.
    void closeMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

}  // namespace talvo::test
