// The share box: ticked services are authorised by the platform side and get the text on send.
#include "social/MsgBoxForShareMessage.h"

#include <cstdio>

#include "data/SaveUserInfo.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/SharedNotifications.h"

namespace {
// Shares one text to the services a player has ticked, leaving authorisation and posting to
// platform messages. Loading the layout restores the stored ticks and fills m_chosen with their
// codes. A new tick shows at once and sends "authorize", but its code joins m_chosen only when
// notificationReturn gets a success. Sending walks m_chosen, not the ticks, so a service still
// waiting for its answer is left out.
const char* tickedFrame(int code) {
    static const char* const frames[] = {"fx_001.png", "fx_003.png", "fx_002.png", "fx_004.png"};
    return code >= 1 && code <= 4 ? frames[code - 1] : nullptr;
}
// Both tables are indexed by code minus one, and the picture numbers do not follow the codes: code
// 2 gives "fx_003.png" ticked and "fx_007.png" unticked. A code outside 1 to 4 gives null, which
// showFrame ignores.
const char* untickedFrame(int code) {
    static const char* const frames[] = {"fx_005.png", "fx_007.png", "fx_006.png", "fx_008.png"};
    return code >= 1 && code <= 4 ? frames[code - 1] : nullptr;
}
void showFrame(engine::ControlButton* button, const char* frame) {
    if (button && frame) GlobalDrawing::changeButtonWithPlist(frame, button, engine::kControlStateNormal);
}
}  // namespace

// The observer is added here and removed in the destructor; the two must stay paired, or the
// notification center would keep calling a destroyed box.
MsgBoxForShareMessage::MsgBoxForShareMessage() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ProfileUI.plist");
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(MsgBoxForShareMessage::notificationReturn), SharedNotifications::kShareAuthMessage,
        nullptr);
}

MsgBoxForShareMessage::~MsgBoxForShareMessage() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

MsgBoxForShareMessage* MsgBoxForShareMessage::create() { return engine::createAutoreleased<MsgBoxForShareMessage>(); }

bool MsgBoxForShareMessage::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Runs after the members are bound, and creates m_chosen, which is null before; the answer and
// send handlers check for that.
void MsgBoxForShareMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_chosen = engine::RefPtr<engine::Array>(engine::Array::create());
    m_sinaTicked = SaveUserInfo::getSinaWB();
    m_txTicked = SaveUserInfo::getTXWB();
    m_qqTicked = SaveUserInfo::getQQSpace();
    m_wxTicked = SaveUserInfo::getWX();
    // This order is also the sending order of the restored services: with codes 1 and 3 stored,
    // m_chosen starts as "3", "1". They are taken as authorised already, so no "authorize" goes
    // out.
    for (int code : {kQQSpace, kSinaWB, kTencentWB, kWeixin}) {
        if (!flag(code)) continue;
        m_chosen->addObject(engine::String::create(std::to_string(code)));
        showFrame(serviceButton(code), tickedFrame(code));
    }
    // Blanks the layout's own text, so setContentStr has to come after loading for its text to be
    // seen.
    if (m_content) m_content->setString("");
    // The buttons enter after the box and so come before it at the same priority.
    for (engine::ControlButton* button :
         {m_sinaWB.get(), m_txWB.get(), m_qqSpace.get(), m_wx.get(), m_send.get(), m_close.get()})
        if (button) button->setTouchPriority(kTouchPriority);
}

void MsgBoxForShareMessage::setContentStr(const std::string& text) {
    // This copy is what gets sent; the label only displays it, so a layout without the label still
    // shares the text.
    m_text = text;
    if (m_content) m_content->setString(text);
}

engine::ControlButton* MsgBoxForShareMessage::serviceButton(int code) const {
    switch (code) {
        case kSinaWB: return m_sinaWB.get();
        case kTencentWB: return m_txWB.get();
        case kQQSpace: return m_qqSpace.get();
        case kWeixin: return m_wx.get();
        default: return nullptr;
    }
}

// Returns a reference, so callers both test and set a tick through it. An unknown code gets
// m_noFlag, reset on each call, so it always reads as unticked and a write to it does not last.
bool& MsgBoxForShareMessage::flag(int code) {
    switch (code) {
        case kSinaWB: return m_sinaTicked;
        case kTencentWB: return m_txTicked;
        case kQQSpace: return m_qqTicked;
        case kWeixin: return m_wxTicked;
        default: m_noFlag = false; return m_noFlag;
    }
}

void MsgBoxForShareMessage::select(int code) {
    if (flag(code)) return;  // a ticked service is not unticked here
    showFrame(serviceButton(code), tickedFrame(code));
    // Set before the request goes out, so a refusal finds the tick in place and can clear it,
    // however soon it comes. It also stops a second press from asking again while the answer is
    // pending.
    flag(code) = true;
    sendPlatformMessage("authorize", std::to_string(code));
}

void MsgBoxForShareMessage::onSelectSinaWB(engine::Ref*, engine::ControlEvent) { select(kSinaWB); }
void MsgBoxForShareMessage::onSelectTencentWB(engine::Ref*, engine::ControlEvent) { select(kTencentWB); }
void MsgBoxForShareMessage::onSelectQQSpace(engine::Ref*, engine::ControlEvent) { select(kQQSpace); }
void MsgBoxForShareMessage::onSelectWeixin(engine::Ref*, engine::ControlEvent) { select(kWeixin); }

// Takes the platform's answer. State "1" with type "2" appends "2" to m_chosen and stores the
// setting; the picture needs no change because select() has already ticked it.
void MsgBoxForShareMessage::notificationReturn(engine::Ref* object) {
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer || !m_chosen) return;
    const bool state = ReplyValues::integer(answer, "state") != 0;
    const int type = ReplyValues::integer(answer, "type");
    if (state) {
        m_chosen->addObject(engine::String::create(std::to_string(type)));
        SaveUserInfo::saveShareType(type, true);
        return;
    }
    // A service ticked by select() is not in m_chosen before its success, so a refusal has only
    // the tick and the picture to undo.
    if (type < 1 || type > 4) return;
    flag(type) = false;
    showFrame(serviceButton(type), untickedFrame(type));
}

void MsgBoxForShareMessage::onSendShare(engine::Ref*, engine::ControlEvent) {
    // With nothing chosen the box stays open.
    if (!m_chosen || m_chosen->count() == 0) return;
    for (unsigned int i = 0; i < m_chosen->count(); ++i)
        if (auto* code = dynamic_cast<engine::String*>(m_chosen->objectAtIndex(i)))
            sendPlatformMessage("share" + code->getString(), m_text);
    // Comes last because removal may release this box, and the loop still needs m_chosen and
    // m_text.
    removeFromParentAndCleanup(true);
}

void MsgBoxForShareMessage::onClose(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void MsgBoxForShareMessage::registerWithTouchDispatcher() {
    // Lower numbers are served first, so INT_MIN + 1 puts the box ahead of ordinary handlers.
    // Swallowing is on, and as ccTouchBegan claims each touch, those behind get none.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool MsgBoxForShareMessage::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler MsgBoxForShareMessage::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onSelectQQSpace", cccontrol_selector(MsgBoxForShareMessage::onSelectQQSpace)},
                       {"onSelectSinaWB", cccontrol_selector(MsgBoxForShareMessage::onSelectSinaWB)},
                       {"onSelectTencentWB", cccontrol_selector(MsgBoxForShareMessage::onSelectTencentWB)},
                       {"onSelectWeixin", cccontrol_selector(MsgBoxForShareMessage::onSelectWeixin)},
                       {"onSendShare", cccontrol_selector(MsgBoxForShareMessage::onSendShare)},
                       {"onClose", cccontrol_selector(MsgBoxForShareMessage::onClose)}});
}

bool MsgBoxForShareMessage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("sinaWBBtn", m_sinaWB)
                            .add("txWBBtn", m_txWB)
                            .add("wxBtn", m_wx)
                            .add("qqSpaceBtn", m_qqSpace)
                            .add("sendContentLabel", m_content)
                            .add("sendBtn", m_send)
                            .add("closeBtn", m_close),
                        memberName, node);
}
