// The input-method stand-in: routes typed text to the attached receiver and keyboard notices to all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IMEDelegate.h"

namespace engine {

// Text arrives through the input driver (typeText, pressReturn, deleteBackward) and goes to the attached
// delegate only; with none attached it is dropped. Attaching asks the attached delegate whether it may
// detach and the new one whether it may attach; either may refuse. Keyboard notices go to every
// registered delegate, in registration order; a delegate destroyed by an earlier one's handler is skipped.
//
// The soft keyboard is open exactly while a receiver is attached (a platform would show its keyboard then);
// its notices, with the keyboard's rectangle, come from the input driver. Main thread only.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();
    static IMEDispatcher* sharedDispatcher() { return getInstance(); }

    bool attachDelegateWithIME(IMEDelegate* delegate);
    // Only the attached delegate can be detached; false otherwise or when it refuses.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    // Detaches without asking or telling anyone: for a receiver leaving the scene with its window, whose
    // handlers may already be gone.
    void dropAttachment(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_attached; }
    bool isRegistered(const IMEDelegate* delegate) const;

    // False when nothing is attached.
    bool dispatchInsertText(std::string_view text);
    bool dispatchReturn();
    bool dispatchDeleteBackward();
    std::string getContentText() const;

    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    bool isKeyboardOpen() const { return m_attached != nullptr; }
    // Where the last shown keyboard ended (zero after it hid).
    const Rect& getKeyboardRect() const { return m_keyboardRect; }

private:
    friend class IMEDelegate;
    IMEDispatcher() = default;
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    template <class Call>
    void notifyAll(Call call);

    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_attached = nullptr;
    Rect m_keyboardRect;
};

}  // namespace engine
