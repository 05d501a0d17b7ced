#pragma once

#include "dbtools/tabrix/logic/OperatorRights.h"

namespace talvo::tabrix {

// Asks for a login before a protected action; nothing of it is kept after
// the action. The windows show LoginDialog; tests script the grant.
class LoginPrompt {
public:
    virtual ~LoginPrompt() = default;
    // The grant of the login; the caller checks the right it needs.
    virtual LoginGrant login() = 0;
};

}  // namespace talvo::tabrix
