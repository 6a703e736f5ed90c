// One event's button: selecting it shows that event's panel in the event list window.
#include "events/UIActiveButtonNode.h"

#include <string>

#include "data/EventCf.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "events/Active.h"
#include "events/UIActiveDegreeLayer.h"
#include "events/UIActiveShow.h"
#include "events/UISalesPromotionRootLayer.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialLogic.h"

// Opens an event's panel in the event list window when its button is clicked. The click removes
// the window's current panel and makes this button the current one. Event 1 then waits for an
// Active record to be posted before its panel opens, while events 2 to 7 open theirs at once from
// the row given to setInfo. That row also supplies the event number, so setInfo has to run before
// a click can open anything. The observer added for event 1 captures this, so it must be gone
// before the node is.
UIActiveButtonNode::~UIActiveButtonNode() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIActiveButtonNode* UIActiveButtonNode::create() { return engine::createAutoreleased<UIActiveButtonNode>(); }

bool UIActiveButtonNode::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIActiveButtonNode::setInfo(const EventCf* row) {
    m_row = row;
    if (!row) return;
    m_number = row->eventid;
    if (m_title) m_title->setString(row->title);
}

void UIActiveButtonNode::onButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_button) m_button->setEnabled(false);
    UISalesPromotionRootLayer* window = GlobalRegistry::get()->salesPromotionLayer;
    if (window) {
        // The old panel has to go before the new one is asked for, because
        // createActiveDegreePointCallBack opens nothing while the window still has a current node.
        window->removeCurrentNode();
        window->setCurrentActiveButtonNode(this);
    }
    SocialLogic::create()->log("event" + std::to_string(m_number));
    // A number outside 1 to 7, such as the initial -1, is logged but opens no panel.
    if (m_number == 1) {
        // The observer is added before getActive is called, so a record posted straight away would
        // still be caught.
        engine::NotificationCenter::getInstance()->addObserver(this, kActivePost, [this](engine::Ref* object) {
            createActiveDegreePointCallBack(dynamic_cast<Active*>(object));
        });
        PlayerLogic::create()->getActive();
    } else if (m_number >= 2 && m_number <= 7) {
        createActiveShow();
    }
}

// Runs when the record arrives, which may be after the window has closed or another button was
// chosen; the record is then dropped.
void UIActiveButtonNode::createActiveDegreePointCallBack(Active* record) {
    UISalesPromotionRootLayer* window = GlobalRegistry::get()->salesPromotionLayer;
    // Only the chosen event shows its panel, once.
    if (!window || window->getCurrentActiveButtonNode() != this || window->getCurrentActiveNode()) return;
    auto* panel = dynamic_cast<UIActiveDegreeLayer*>(
        GlobalWindows::openSubUI(UIActiveDegreeLayer::kLayoutFile, UIActiveDegreeLayer::kClassName,
                                 UIActiveDegreeLayerLoader::loader(), window));
    if (!panel) return;
    panel->setInfo(record);
    window->setCurrentActiveNode(panel);
}

void UIActiveButtonNode::createActiveShow() {
    UISalesPromotionRootLayer* window = GlobalRegistry::get()->salesPromotionLayer;
    if (!window) return;
    auto* panel = dynamic_cast<UIActiveShow*>(GlobalWindows::openSubUI(
        UIActiveShow::kLayoutFile, UIActiveShow::kClassName, UIActiveShowLoader::loader(), window));
    if (!panel) return;
    panel->setInfo(m_row);
    window->setCurrentActiveNode(panel);
}

void UIActiveButtonNode::removeObserverByType() {
    // Event 1 is the one case in which onButtonClicked adds this observer.
    if (m_number == 1) engine::NotificationCenter::getInstance()->removeObserver(this, kActivePost);
}

engine::SEL_CCControlHandler UIActiveButtonNode::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonClicked", cccontrol_selector(UIActiveButtonNode::onButtonClicked)}});
}

bool UIActiveButtonNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pTitleLabel", m_title).add("m_pButton", m_button), memberName, node);
}
