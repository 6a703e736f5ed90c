// Input-method stand-in: delegate registration, attachment and routing.
#include "engine/input/IMEDispatcher.h"

#include <algorithm>

namespace engine {

// Tracks the living receivers and the attached one, and routes typed text to the latter and
// keyboard notices to the whole list. Receivers enter the list in their constructor and leave it
// in their destructor, so being listed also serves as the test that a pointer can still be called.
// Attaching and detaching ask first, then change the state, then tell. Handlers may call back in,
// so the state is checked again after the old receiver has been told.
IMEDelegate::IMEDelegate() { IMEDispatcher::getInstance()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->getAttachedDelegate() == this; }

IMEDispatcher* IMEDispatcher::getInstance() {
    // Created on first use and never deleted, so receivers destroyed at program exit can still
    // unregister.
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (!isRegistered(delegate)) m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    std::erase(m_delegates, delegate);
    // A receiver being destroyed cannot be told anything any more.
    if (m_attached == delegate) m_attached = nullptr;
}

bool IMEDispatcher::isRegistered(const IMEDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !isRegistered(delegate)) return false;
    if (m_attached == delegate) return true;
    if (m_attached && !m_attached->canDetachWithIME()) return false;
    // Both questions come before the change, so a refusal by either side leaves the attachment as
    // it was.
    if (!delegate->canAttachWithIME()) return false;
    if (IMEDelegate* old = m_attached) {
        // Cleared before the handler runs, so the old receiver already sees itself as detached and
        // may attach another one.
        m_attached = nullptr;
        old->didDetachWithIME();
        // The old receiver's handler may have attached someone else or destroyed the new one.
        if (m_attached || !isRegistered(delegate)) return m_attached == delegate;
    }
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || m_attached != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dropAttachment(IMEDelegate* delegate) {
    if (delegate && m_attached == delegate) m_attached = nullptr;
}

bool IMEDispatcher::dispatchInsertText(std::string_view text) {
    if (!m_attached) return false;
    // Empty text is not passed on but still returns true: the result says that a receiver is
    // attached, not that text arrived.
    if (!text.empty()) m_attached->insertText(text);
    return true;
}

bool IMEDispatcher::dispatchReturn() {
    if (!m_attached) return false;
    m_attached->insertReturn();
    return true;
}

bool IMEDispatcher::dispatchDeleteBackward() {
    if (!m_attached) return false;
    m_attached->deleteBackward();
    return true;
}

std::string IMEDispatcher::getContentText() const { return m_attached ? m_attached->getContentText() : std::string(); }

template <class Call>
void IMEDispatcher::notifyAll(Call call) {
    std::vector<IMEDelegate*> snapshot = m_delegates;
    for (IMEDelegate* d : snapshot)
        if (isRegistered(d)) call(d);
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    // Stored before the notices, so a handler that reads getKeyboardRect gets the final place.
    m_keyboardRect = info.end;
    notifyAll([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

// Leaves the stored rectangle alone; it is zeroed only when the hide has finished.
void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    m_keyboardRect = Rect();
    notifyAll([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

}  // namespace engine
