// The newer task window's list page and its quick jumps.
#include "guide/UITaskSpecialLayer.h"

#include <string>

#include "club/ItemAnimationLayer.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "guide/Task.h"
#include "guide/TaskListParts.h"
#include "guide/TaskLogic.h"
#include "guide/UITaskRootLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "shell/widgets/ColorTTF.h"
#include "social/FriendsWindowsEntry.h"
#include "staff/UIEmployLayer.h"

namespace {

// Extends the five-slot page with pointing hands, a coloured text label and a quick jump to the
// place where a task is done. start builds the hands and the label before filling the slots, since
// filling shows a task and so runs the details hooks that use them. A running task gets a quick
// button pictured by its type, a done one the finish hand. The quick button leads to doByTaskType,
// which opens the matching window and then removes the task window that holds this page.
const QuickPictures kQuickPictures[] = {
    {{1}, "renwu_035.png", "renwu_041.png"},
    {{2}, "renwu_036.png", "renwu_042.png"},
    {{3}, "renwu_037.png", "renwu_043.png"},
    {{5}, "renwu_048.png", "renwu_049.png"},
    {{8}, "renwu_039.png", "renwu_045.png"},
    {{std::begin(kPartyTaskKinds), std::end(kPartyTaskKinds)}, "renwu_038.png", "renwu_044.png"},
    {{16, 17, 20, 23, 26}, "renwu_040.png", "renwu_046.png"},
    {{27}, "renwu_050.png", "renwu_051.png"},
};

}  // namespace

UITaskSpecialLayer::UITaskSpecialLayer() : UITaskPage(5) { GlobalRegistry::get()->uiTaskSpecialLayer = this; }

UITaskSpecialLayer::~UITaskSpecialLayer() {
    GlobalRegistry::clearEntry(GlobalRegistry::get()->uiTaskSpecialLayer, this);
}

UITaskSpecialLayer* UITaskSpecialLayer::create() { return engine::createAutoreleased<UITaskSpecialLayer>(); }

engine::Node* UITaskSpecialLayer::hand(int tag) const {
    // Null when the background is unbound or has no child with that tag, so callers check before
    // use.
    return m_background ? m_background->getChildByTag(tag) : nullptr;
}

ColorTTF* UITaskSpecialLayer::getMarkup() const { return markupOver(m_content.get(), kMarkupTag); }

void UITaskSpecialLayer::addHandsAndMarkup() {
    if (m_background) {
        // Pairs each hand's tag with the button it points at; hand() later finds it by the same
        // tag.
        const std::pair<int, engine::ControlButton*> hands[] = {{kQuickHandTag, m_quick.get()},
                                                                {kFinishHandTag, getCompleteButton()}};
        for (const auto& [tag, button] : hands) {
            engine::Node* made = GlobalWindows::openSubUI("shou.ccbi", "ItemAnimationLayer",
                                                          ItemAnimationsLoader::loader(), m_background.get());
            // A hand that could not be opened is skipped; the hooks cope with its absence.
            if (made) placePointer(made, button, tag);
        }
    }
    // Outside the background check, because the coloured label depends on the content label alone.
    addMarkupOver(m_content.get(), kMarkupTag);
}

void UITaskSpecialLayer::start(int tab) {
    addHandsAndMarkup();
    TaskLogic* logic = TaskLogic::create();
    // Passing true opens the page on the first done task, so one ready to claim is in view at
    // once; with none done, slot A is chosen.
    fillSlots(tab == UITaskRootLayer::kTabDaily ? logic->getDailyTasks() : logic->getRuningTask(), true);
}

void UITaskSpecialLayer::start() { fillSlots(TaskLogic::create()->getRuningTask(), false); }

void UITaskSpecialLayer::detailsText(const std::string& text) {
    // setInfo has just written the same text to the plain label. That label is hidden each time a
    // task is shown, so the text does not appear twice.
    if (ColorTTF* markup = getMarkup()) markup->setString(text);
    if (m_content) m_content->setVisible(false);
}

void UITaskSpecialLayer::detailsRunning() {
    // May show or hide the quick button, depending on whether the task's type has pictures.
    setQucikButton();
    if (engine::Node* finishHand = hand(kFinishHandTag)) finishHand->setVisible(false);
}

void UITaskSpecialLayer::detailsDone() {
    // A done task needs no jump, so the quick button and its hand go and the hand on the claim
    // button comes.
    hideQuickJump(m_quick.get(), hand(kQuickHandTag));
    if (engine::Node* finishHand = hand(kFinishHandTag)) finishHand->setVisible(true);
}

void UITaskSpecialLayer::setQucikButton() {
    // Type 5 gives "renwu_048.png" as the normal picture and "renwu_049.png" for both the
    // highlighted and the disabled state. A type without an entry in the table hides the button;
    // type 0 stands for no shown task.
    if (const QuickPictures* pictures = quickPicturesOf(kQuickPictures, m_shown ? m_shown->type : 0))
        changeQuickButton(pictures->normal, pictures->highlighted, pictures->highlighted);
    else hideQuickJump(m_quick.get(), hand(kQuickHandTag));
}

void UITaskSpecialLayer::changeQuickButton(const char* normal, const char* highlighted, const char* disabled) {
    showQuickJump(m_quick.get(), hand(kQuickHandTag), normal, highlighted, disabled);
}

void UITaskSpecialLayer::doByTaskType() {
    GlobalRegistry* hub = GlobalRegistry::get();
    // Copies: closing the task window at the end frees this page.
    const int type = m_shown ? m_shown->type : 0;
    const std::string goal = m_shown ? m_shown->goalcode : std::string();
    // May be null. The cases that need it as parent then break out, and the task window is still
    // closed at the end.
    engine::Node* club = Screens::get().clubScene();
    UINewMainGameMenuLayer* menu = hub->mainGameMenuLayer;
    switch (type) {
        case 1:
        case 2:
        case 3: {
            const DrinkCf* row = ConfigLogic::create()->getDrinkCf(goal, 1);
            // A static member, set before the window is opened so that the value is in place while
            // the window is being built. An unknown drink code leaves the earlier value.
            if (row) UIDrinksLayer::drinkType = row->type;
            if (!club) break;
            // The task's fields are set only if a drinks window really came up; they tell it which
            // task and drink it was opened for.
            if (auto* drinks = dynamic_cast<UIDrinksLayer*>(
                    GlobalWindows::openSubUI("jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), club))) {
                drinks->taskMode = true;
                drinks->taskType = type;
                drinks->taskDrinkCode = goal;
            }
            break;
        }
        case 5:
            if (!club) break;
            if (auto* hire = dynamic_cast<UIEmployLayer*>(
                    GlobalWindows::openSubUI("guyong_one.ccbi", "UIEmployLayer", UIEmployLayerLoader::loader(), club)))
                hire->showHand(goal);
            // The hire window is given the goal code so that it can point at the matching entry.
            break;
        case 8: {
            BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(goal);
            if (menu) menu->onFitmentBtnClicked(nullptr);
            // Both windows are read from the hub after the menu call, so ones registered during
            // that call are seen. Each may be absent and is checked separately.
            if (hub->fitmentRootLayer) hub->fitmentRootLayer->openedForTask = true;
            if (hub->fitmentBuyLayer && row) hub->fitmentBuyLayer->setButtonByTask(row);
            break;
        }
        case 16:
        case 17: openFriendsWindows(OpenUILayerTypeFriends); break;
        case 20:
        case 23:
        case 26: openFriendsWindows(OpenUILayerTypeMyFriends); break;
        case 27:
            if (menu) menu->onShopBtnClicked(nullptr);
            break;
        default:
            // Party kinds come from a shared list, so they are tested here and not written as case
            // labels. Any other type opens nothing.
            if (isPartyTask(type) && menu) menu->onPartyBtnClicked(nullptr);
            break;
    }
    // Each case ends in a break to reach this point, so the window closes even when nothing could
    // be opened.
    if (UITaskRootLayer* window = hub->uiTaskRootLayer)
        window->removeFromParentAndCleanup(true);  // frees this page: nothing of it is touched after
}

void UITaskSpecialLayer::onCompleteBtnClicked(engine::Ref* sender, engine::ControlEvent event) {
    // The hand goes before the claim, and nothing of this page is touched once the base call
    // returns.
    if (engine::Node* finishHand = hand(kFinishHandTag)) finishHand->setVisible(false);
    UITaskPage::onCompleteBtnClicked(sender, event);
}

void UITaskSpecialLayer::onQuickBtnClicked(engine::Ref*, engine::ControlEvent) { doByTaskType(); }

engine::SEL_CCControlHandler UITaskSpecialLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    // The page's own handler is tried first; every other name goes on to the base, which knows the
    // slot and finish buttons.
    if (auto quick = resolveHandler<engine::SEL_CCControlHandler>(
            selectorName, {{"onQuickBtnClicked", cccontrol_selector(UITaskSpecialLayer::onQuickBtnClicked)}}))
        return quick;
    return UITaskPage::onResolveCCBCCControlSelector(target, selectorName);
}

void UITaskSpecialLayer::addMembers(MemberBindings& table) {
    // The base calls this while building its table, so these two names are looked up together with
    // the shared ones.
    table.add("m_pQuickBtn", m_quick).add("m_pBgSprite", m_background);
}
