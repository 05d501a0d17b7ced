#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

#include <functional>

namespace talvo::console {

// Work a page or window holds that is not stored yet: typed register lines,
// events read from the panel, a changed configuration, a customer's
// particulars. Whatever is left (another page, another customer, New, the
// window closed, the desktop session ending) asks first, through
// AskBeforeLeaving, so one rule holds for every kind of work.
class UnsavedWork {
public:
    virtual ~UnsavedWork() = default;
    // Hands what is being typed (an open cell editor) to the work first.
    virtual void finishTyping() {}
    [[nodiscard]] virtual bool hasUnsavedWork() const = 0;
    // Stores the work; false when it was not stored (the reason is shown).
    virtual bool saveWork() = 0;
    // Don't save: the work is let go. Most holders lose it with themselves.
    virtual void discardWork() {}
};

// The same, from three functions, for holders that are not a class of
// their own (the session's configuration image).
class UnsavedWorkOf final : public UnsavedWork {
public:
    UnsavedWorkOf(std::function<bool()> unsaved, std::function<bool()> save,
                  std::function<void()> discard = {})
        : unsaved_(std::move(unsaved)), save_(std::move(save)), discard_(std::move(discard)) {}
    [[nodiscard]] bool hasUnsavedWork() const override { return unsaved_ && unsaved_(); }
    bool saveWork() override { return save_ && save_(); }
    void discardWork() override {
        if (discard_) discard_();
    }

private:
    std::function<bool()> unsaved_;
    std::function<bool()> save_;
    std::function<void()> discard_;
};

enum class LeaveOutcome {
    NothingToSave,  // nothing unsaved: no question
    Saved,          // Save, and it was stored
    Discarded,      // Don't save
    Stay,           // Cancel, the box closed, or a save that failed
};

[[nodiscard]] constexpr bool MayLeave(LeaveOutcome outcome) {
    return outcome != LeaveOutcome::Stay;
}

// Asks `question` with Save (Yes), Don't save (No) and Cancel when `work`
// holds unsaved work. Cancel, a box closed without an answer and a save
// that did not store all keep the work and answer Stay: the caller then
// leaves everything as it was.
[[nodiscard]] LeaveOutcome AskBeforeLeaving(UnsavedWork& work, Dialogs& dialogs,
                                            const QString& question);

}  // namespace talvo::console
