#pragma once

#include "dbtools/tabrix/logic/TransferTypes.h"

#include <functional>
#include <memory>
#include <span>

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

struct TransferContext {
    TransferFolders folders;
    TransferOptions options;
    Dialogs& dialogs;
    TransferQuestions& questions;
    const TabrixTexts& texts;
    // Customers written per durable commit; a question to the user commits
    // what is pending first.
    int batchSize = 250;
};

// Copies customers of the origin database into the destination.
//
// Each customer is whole or untouched in the destination: its rows in the
// configuration tables are written under a SerialCli reserved (and
// committed) in the destination's customer sequence, which no customer row
// names yet; its customer row, the removal of the row it replaces, the move
// of that row's log and its own events then commit in one transaction of
// Clienti.DB with the log tables attached. Rows that no customer row names
// are swept at the start and the end of every run, so what an interrupted
// run left is removed by the next.
class CustomerTransfer {
public:
    explicit CustomerTransfer(TransferContext context);
    ~CustomerTransfer();
    CustomerTransfer(const CustomerTransfer&) = delete;
    CustomerTransfer& operator=(const CustomerTransfer&) = delete;

    // Transfers the origin customers `originSerials` in order, then replaces
    // the destination's access-code table and adds the origin's operators the
    // destination lacks (AuthorizeOperatorMerge asks for the login first).
    // `beforeEach(i)` is called before customer i (to bring it into view).
    TransferReport run(std::span<const int> originSerials,
                       const std::function<void(int)>& beforeEach = {});

private:
    class Run;
    TransferContext context_;
};

}  // namespace talvo::tabrix
