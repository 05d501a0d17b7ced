#pragma once

#include <QString>

namespace talvo::tabrix {

// The three rights masks of an operator in users.db. The manager checks
// the two operator pairs of Accesso2: operator control (bits 0 read, 1
// write) and the boxes captioned "Operator management" (bits 2 read, 3
// write), which grant the same; the other masks are kept for the panel
// programs.
struct OperatorRights {
    int accesso1 = 0;
    int accesso2 = 0;
    int accesso3 = 0;

    [[nodiscard]] bool mayReadOperators() const { return (accesso2 & (0x01 | 0x04)) != 0; }
    [[nodiscard]] bool mayWriteOperators() const { return (accesso2 & (0x02 | 0x08)) != 0; }
    friend bool operator==(const OperatorRights&, const OperatorRights&) = default;
};

// Accesso2 bit 7: the flag only the operator "master" may change.
inline constexpr int kMasterOnlyBit = 7;

// The built-in administrator, named "master" in any letter case.
[[nodiscard]] bool IsMasterOperator(const QString& name);

// What a login grants: nothing is kept after the action it was asked for.
struct LoginGrant {
    bool loggedIn = false;
    bool mayRead = false;
    bool mayWrite = false;
};

enum class OperatorRight { Read, Write };

[[nodiscard]] inline bool Grants(const LoginGrant& grant, OperatorRight right) {
    return grant.loggedIn && (right == OperatorRight::Read ? grant.mayRead : grant.mayWrite);
}

}  // namespace talvo::tabrix
