#pragma once

namespace talvo::link {

// The two process-wide flags of the transfer machinery.
struct TransferFlags {
    // Set by "Stop" and by a failed step; sequences test it between steps.
    bool AbortRequested = false;
    // False while a panel operation runs; windows ignore commands meanwhile.
    bool TransferIdle = true;
};

}  // namespace talvo::link
