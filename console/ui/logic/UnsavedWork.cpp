#include "console/ui/logic/UnsavedWork.h"

#include "common/helpers/MessageBox.h"

namespace talvo::console {

LeaveOutcome AskBeforeLeaving(UnsavedWork& work, Dialogs& dialogs, const QString& question) {
    work.finishTyping();
    if (!work.hasUnsavedWork()) return LeaveOutcome::NothingToSave;
    switch (
        ShowMessageBox(dialogs, question, MessageKind::Confirmation, MessageButtons::YesNoCancel)) {
        case DialogAnswer::Yes:
            // A save that did not store keeps the work where it is.
            return work.saveWork() && !work.hasUnsavedWork() ? LeaveOutcome::Saved
                                                             : LeaveOutcome::Stay;
        case DialogAnswer::No:
            work.discardWork();
            return LeaveOutcome::Discarded;
        default:
            return LeaveOutcome::Stay;
    }
}

}  // namespace talvo::console
