// The quest book's task list for one tab, and the quick jumps to where a task's goal is done.
#include "guide/TaskWin.h"

#include <cstdio>
#include <string>
#include <vector>

#include "club/FitmentRootWin.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "drinks/DrinksWin.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/Reward.h"
#include "guide/Task.h"
#include "guide/TaskListParts.h"
#include "guide/TaskLogic.h"
#include "mail/SecPanelWin.h"
#include "party/PartyListWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/Screens.h"
#include "shell/widgets/ColorTTF.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/FriendsWin.h"
#include "social/ScrollLabelCommand.h"
#include "social/SelfInformationLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/StarCardView.h"

namespace {

// Shows up to five tasks of one tab as rows with the details of one of them, and jumps to the
// window where an unfinished task is done. start() fetches the tasks from TaskLogic, puts finished
// ones first, fills the rows and selects one. Each selection ends in setInfo, which stores
// m_selected and decides which buttons and arrows are live; the claim buttons and the quick jump
// then work on m_selected. Rows count from 1 and positions in m_tasks from 0, so selectRow
// subtracts one.
constexpr int kArrowTag = 1000;  // the pointing arrow the hub adds

const char* const kRowNames[TaskWin::kRows] = {"btn_Quest_1", "btn_Quest_2", "btn_Quest_3", "btn_Quest_4",
                                               "btn_Quest_5"};
const char* const kMarkNames[TaskWin::kRows] = {"img_QuestCompleteHint_1", "img_QuestCompleteHint_2",
                                                "img_QuestCompleteHint_3", "img_QuestCompleteHint_4",
                                                "img_QuestCompleteHint_5"};

// Maps task kinds to the quick button's pictures. It has to stay in step with doByTaskType: a kind
// without an entry here gets its quick button hidden, and a kind without a case there has a button
// that does nothing. Kind 17, for example, shows the friend picture and opens FriendsWin.
const QuickPictures kQuickPictures[] = {
    {{1}, "btn_Quickto_Wine_1.png", "btn_Quickto_Wine_2.png"},
    {{2}, "btn_Quickto_Expand_1.png", "btn_Quickto_Expand_2.png"},
    {{3}, "btn_Quickto_Levelup_1.png", "btn_Quickto_Levelup_2.png"},
    {{8}, "btn_Quickto_Decorate_1.png", "btn_Quickto_Decorate_2.png"},
    {{std::begin(kPartyTaskKinds), std::end(kPartyTaskKinds)}, "btn_Quickto_Party_1.png", "btn_Quickto_Party_2.png"},
    {{16, 17, 20, 23, 26, 29}, "btn_Quickto_Friend_1.png", "btn_Quickto_Friend_2.png"},
    {{5, 33, 34, 39}, "btn_Quickto_Hire_1.png", "btn_Quickto_Hire_2.png"},
    {{27}, "btn_Quickto_Store_1.png", "btn_Quickto_Store_2.png"},
    {{32}, "btn_Quickto_GetCard_1.png", "btn_Quickto_GetCard_2.png"},
    {{35, 36}, "btn_Quickto_StarCard_1.png", "btn_Quickto_StarCard_2.png"},
    {{38, 40}, "btn_Quickto_Secretary_1.png", "btn_Quickto_Secretary_2.png"},
    {{42}, "btn_Quickto_Depot_1.png", "btn_Quickto_Depot_2.png"},
    {{43}, "btn_Quickto_Clothing_1.png", "btn_Quickto_Clothing_2.png"},
    {{44}, "btn_Quickto_SelfInformation_1.png", "btn_Quickto_SelfInformation_2.png"},
};

// A label the layout does not bind stays null and is skipped, so the rest of the window still
// fills.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
    // snprintf cuts longer text to 95 bytes and a terminator. The longest pattern used here, the
    // progress line, needs at most 38 bytes in UTF-8: 15 for its words, 11 for each number and 1
    // for the slash.
    char text[96];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// The shared frame holding the node, else the one built last.
RootWin* frameOf(engine::Node* node) {
    for (engine::Node* at = node; at; at = at->getParent())
        if (auto* frame = dynamic_cast<RootWin*>(at)) return frame;
    return GlobalRegistry::get()->rootWin;
}

// Reads a window and shows it in the frame in place of the quest book, which stays on the frame's stack.
template <class Window>
Window* intoFrame(RootWin* frame, const char* file, const char* className, engine::NodeLoader* loader) {
    if (!frame) return nullptr;
    // Opened without a parent, because changeContent below is what places the window in the frame.
    engine::Node* window = GlobalWindows::openSubUI(file, className, loader, nullptr);
    if (!window) {
        engine::log(engine::LogLevel::Error, "quest book: %s could not be read", file);
        return nullptr;
    }
    frame->changeContent(window);
    // If the window is of another class it is already on show, but the caller gets null and skips
    // its own set-up, such as selecting the goal.
    return dynamic_cast<Window*>(window);
}

// Reads a window onto the club scene, where the club's windows go.
template <class Window>
Window* ontoClub(const char* file, const char* className, engine::NodeLoader* loader) {
    // Without a club scene there is nowhere to put the window, so callers must be ready for null,
    // as they must for a failed read or another class.
    engine::Node* club = Screens::get().clubScene();
    if (!club) return nullptr;
    return dynamic_cast<Window*>(GlobalWindows::openSubUI(file, className, loader, club));
}

// The profile's goal is its change-head button.
void pointProfileAtQuickComplete(SelfInformationLayer* profile) { profile->addArrowAtQuickComplete(); }

}  // namespace

TaskWin::TaskWin() { GlobalRegistry::get()->taskWin = this; }

TaskWin::~TaskWin() { GlobalRegistry::clearEntry(GlobalRegistry::get()->taskWin, this); }

TaskWin* TaskWin::create() { return engine::createAutoreleased<TaskWin>(); }

bool TaskWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TaskWin::onEnter() {
    engine::Layer::onEnter();
    // The first entry only sets the flag, because whoever creates the window calls start() with
    // the tab. A later entry, such as coming back after a jump replaced this window in the frame,
    // fills the list again, so progress made meanwhile shows.
    if (!m_entered) {
        m_entered = true;
        return;
    }
    start(m_tab);
}

engine::ControlButton* TaskWin::getRow(int row) const {
    // Takes a row from 1 to kRows and gives null for any other number, or when the layout did not
    // bind that row.
    return row >= 1 && row <= kRows ? m_rows[row - 1].get() : nullptr;
}

engine::Sprite* TaskWin::getCompleteMark(int row) const {
    return row >= 1 && row <= kRows ? m_marks[row - 1].get() : nullptr;
}

engine::LabelTTF* TaskWin::getLabel(const char* member) const {
    // Building a std::string from a null pointer is undefined, so null becomes an empty name,
    // which matches no label.
    const std::string name(member ? member : "");
    if (name == "lab_QuestTarget") return m_target.get();
    if (name == "lab_QuestInformation") return m_information.get();
    if (name == "lab_QuestRewardCash") return m_rewardCash.get();
    if (name == "lab_QuestRewardExp") return m_rewardExp.get();
    if (name == "lab_OtherRewardInformation") return m_rewardText.get();
    if (name == "lab_QuestProgress") return m_progress.get();
    return nullptr;
}

ColorTTF* TaskWin::getMarkup() const { return markupOver(m_information.get(), kMarkupTag); }

engine::Node* TaskWin::arrow(int tag) const { return m_rewardBack ? m_rewardBack->getChildByTag(tag) : nullptr; }

// ---- filling ----

void TaskWin::start(int tab) {
    m_tab = tab;
    // The quick arrow's tag shows whether an earlier start() already added the pair, so filling
    // again does not stack up arrows.
    if (m_rewardBack && !m_rewardBack->getChildByTag(kQuickArrowTag)) {
        const std::pair<int, engine::ControlButton*> arrows[] = {{kQuickArrowTag, m_quick.get()},
                                                                 {kClaimArrowTag, m_claim.get()}};
        for (const auto& [tag, button] : arrows) {
            GlobalWindows::addArrow(m_rewardBack.get());
            // A new arrow is found under kArrowTag; placePointer is handed the tag that arrow()
            // uses later to find it, one for the quick button and one for the claim button.
            engine::Node* added = m_rewardBack->getChildByTag(kArrowTag);
            if (!added) continue;
            placePointer(added, button, tag);
        }
    }
    addMarkupOver(m_information.get(), kMarkupTag);

    TaskLogic* logic = TaskLogic::create();
    // TaskLogic hands out a new array at each call, so the order chosen here leaves its own tables
    // alone. Tab 0 is the daily one, and every other value shows the running main tasks.
    m_tasks = engine::RefPtr<engine::Array>(tab == 0 ? logic->getDailyTasks() : logic->getRuningTask());
    // The old selection belongs to the previous list. With an empty new list setInfo returns
    // early, so nothing may stay selected for the claim buttons.
    m_selected.reset();
    // Sorting comes before the cut to five rows: with seven daily tasks, a finished one in seventh
    // place still gets a row.
    sortByFinished();
    // Clears the marks of an earlier filling; the loop below shows them again only for finished
    // tasks.
    hideAllCompleteSprite();
    const int count = static_cast<int>(m_tasks->count());
    const int shown = count < kRows ? count : kRows;
    bool selected = false;
    for (int row = 1; row <= shown; ++row) {
        auto* task = static_cast<Task*>(m_tasks->objectAtIndex(static_cast<unsigned int>(row - 1)));
        if (engine::ControlButton* button = getRow(row)) {
            // A window filled again after a jump may show more rows than before.
            button->setVisible(true);
            button->setEnabled(true);
        }
        setTitle(row, task);
        if (task->num < task->goal) continue;
        showCompleteSpriteWithId(row);
        // Only the first finished task is selected, and after the sort that is row 1. The row was
        // enabled just above, and selectRow disables it again because it is the current one.
        if (!selected) {
            selected = true;
            selectRow(row);
        }
    }
    // With nothing finished, row 1 is selected by hand. On an empty list setInfo(0) does nothing,
    // and the loop below hides row 1 with the others.
    if (!selected) {
        setCurrentButton(getRow(1));
        if (engine::ControlButton* first = getRow(1)) {
            first->setEnabled(false);
            if (m_selectionBar) m_selectionBar->setPositionY(first->getPositionY());
        }
        setInfo(0);
    }
    // Has to come last, because setCurrentButton enables the previously current button. If row 5
    // was current and only three tasks are left, row 5 is enabled above and hidden and disabled
    // here.
    for (int row = shown + 1; row <= kRows; ++row) hideButton(row);
}

void TaskWin::sortByFinished() {
    if (!m_tasks) return;
    engine::Array* sorted = engine::Array::create();
    // Two passes, finished tasks first and the others second, keep the order within each group.
    // Progress of 1/3, 2/2, 0/1 and 5/5 comes out as 2/2, 5/5, 1/3, 0/1.
    for (int done = 1; done >= 0; --done)
        for (engine::Ref* object : *m_tasks) {
            const auto* task = static_cast<const Task*>(object);
            if ((task->num >= task->goal) == (done == 1)) sorted->addObject(object);
        }
    m_tasks = engine::RefPtr<engine::Array>(sorted);
}

void TaskWin::setTitle(int row, Task* task) {
    engine::ControlButton* button = getRow(row);
    // The title is set for the normal state only.
    if (button && task) button->setTitleForState(task->name, engine::kControlStateNormal);
}

void TaskWin::hideButton(int row) {
    if (engine::ControlButton* button = getRow(row)) {
        button->setEnabled(false);
        button->setVisible(false);
    }
}

void TaskWin::hideAllCompleteSprite() {
    for (auto& mark : m_marks)
        if (mark) mark->setVisible(false);
}

void TaskWin::showCompleteSpriteWithId(int row) {
    if (engine::Sprite* mark = getCompleteMark(row)) mark->setVisible(true);
}

// Makes a row the current one: the bar moves to it, its button is disabled and the previous one
// enabled, and the details follow. A row with no bound button changes nothing.
void TaskWin::selectRow(int row) {
    engine::ControlButton* button = getRow(row);
    if (!button) return;
    if (m_selectionBar) m_selectionBar->setPositionY(button->getPositionY());
    button->setEnabled(false);
    setCurrentButton(button);
    setInfo(row - 1);
}

void TaskWin::setCurrentButton(engine::ControlButton* button) {
    // Choosing the current button again must not enable it, since selectRow has just disabled it.
    if (m_current && m_current != button) m_current->setEnabled(true);
    m_current = button;
}

void TaskWin::setInfo(int position) {
    // A position outside the list leaves the previous details and m_selected untouched; start()
    // relies on this when the list is empty.
    if (!m_tasks || position < 0 || position >= static_cast<int>(m_tasks->count())) return;
    // The reference keeps the task alive even after m_tasks is replaced, so the claim handlers can
    // still use it.
    m_selected = engine::RefPtr<Task>(static_cast<Task*>(m_tasks->objectAtIndex(static_cast<unsigned int>(position))));
    Task* task = m_selected.get();
    setText(m_target.get(), task->name);
    setText(m_information.get(), task->desc);
    if (ColorTTF* markup = getMarkup()) markup->setString(task->desc);
    // The plain label keeps the text but stays hidden, because the markup label placed over it
    // draws the same description.
    if (m_information) m_information->setVisible(false);
    setText(m_rewardCash.get(), format("钞票：+%d", task->coins));
    setText(m_rewardExp.get(), format("经验：+%d", task->xp));
    // Progress 2 of 5 reads "任务进度：2/5".
    setText(m_progress.get(), format("任务进度：%d%s%d", task->num, "/", task->goal));

    engine::Node* quickArrow = arrow(kQuickArrowTag);
    engine::Node* claimArrow = arrow(kClaimArrowTag);
    // The two ways to finish exclude each other. At 4 of 5 the gold button and the quick jump are
    // live and the claim is off; at 5 of 5 the claim and its arrow are on and the other two are
    // off. The test matches the one used for the sort and the marks.
    if (task->num < task->goal) {
        if (m_claim) m_claim->setEnabled(false);
        if (m_cash) m_cash->setEnabled(true);
        // Reads the kind from m_selected, so it can only run after the selection was stored above.
        setQucikButton();
        if (claimArrow) claimArrow->setVisible(false);
    } else {
        if (m_claim) m_claim->setEnabled(true);
        if (m_cash) m_cash->setEnabled(false);
        hideQuickJump(m_quick.get(), quickArrow);
        if (claimArrow) claimArrow->setVisible(true);
    }

    if (m_rewardIcon) m_rewardIcon->setScale(0.5f);
    // Only the first reward gets a picture. A null list, an empty list or an entry of another type
    // gives null, and then the icon is hidden and the reward text emptied, so nothing of the
    // previously selected task stays.
    const Reward* first = task->rewards && task->rewards->count() > 0
                              ? dynamic_cast<const Reward*>(task->rewards->objectAtIndex(0))
                              : nullptr;
    if (first) {
        if (m_rewardIcon) {
            m_rewardIcon->setVisible(true);
            GlobalDrawing::changeSpriteWithPlist(first->icon + ".png", m_rewardIcon.get());
        }
        setText(m_rewardText.get(), task->rewarddesc);
    } else {
        if (m_rewardIcon) m_rewardIcon->setVisible(false);
        setText(m_rewardText.get(), "");
    }
}

void TaskWin::setQucikButton() {
    const int kind = m_selected ? m_selected->type : 0;
    // The highlighted picture also serves as the disabled one.
    if (const QuickPictures* pictures = quickPicturesOf(kQuickPictures, kind))
        changeQuickButton(pictures->normal, pictures->highlighted, pictures->highlighted);
    else hideQuickJump(m_quick.get(), arrow(kQuickArrowTag));
    engine::Node* area = getParent();
    if (!area) return;
    // This kind points at something outside the list, so its arrow hangs on the parent: at 38% of
    // the parent's width, which is x 190 for a width of 500, and half the arrow's height above the
    // top edge.
    if (kind == kKindClaimDaily) {
        GlobalWindows::addArrow(area);
        if (engine::Node* pointer = area->getChildByTag(kArrowTag)) {
            const engine::Size& size = area->getContentSize();
            pointer->setPosition(size.width * 0.38f, size.height + pointer->getContentSize().height / 2);
        }
    } else {
        // The parent outlives this list and would keep the arrow, so a call for another kind has
        // to take it off.
        GlobalWindows::removeArrow(area);
    }
}

void TaskWin::changeQuickButton(const char* normal, const char* highlighted, const char* disabled) {
    showQuickJump(m_quick.get(), arrow(kQuickArrowTag), normal, highlighted, disabled);
}

// ---- the quick jump ----

void TaskWin::doByTaskType() {
    // The window may come back from the frame's stack, and start() then selects afresh, so the row
    // is not left disabled.
    if (m_current) m_current->setEnabled(true);
    if (!m_selected) return;
    // Copies: a jump may replace, close or free this window before it is done.
    const int kind = m_selected->type;
    const std::string goal = m_selected->goalcode;
    // Found before any jump, because the search climbs this window's parents and a jump may detach
    // it.
    RootWin* frame = frameOf(this);
    switch (kind) {
        case 1:
        case 2:
        case 3:
            // The drinks window opens even when the goal code has no drink row; only the pointing
            // at a drink is skipped.
            if (auto* drinks = intoFrame<DrinksWin>(frame, "frm_Wine.ccbi", "WineLayer", DrinksWinLoader::loader()))
                if (const DrinkCf* row = ConfigLogic::create()->getDrinkCf(goal, 1))
                    drinks->pointToDrink(row->code, kind);
            break;
        case 5:
        case 39:
            // Kinds 5 and 39 also hand over their goal code to be selected; 33 and 34 below open
            // the same window without a choice.
            if (auto* hire =
                    intoFrame<HireWin>(frame, HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader()))
                hire->setSelect(goal);
            break;
        case 33:
        case 34: intoFrame<HireWin>(frame, HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader()); break;
        case 8: {
            engine::RefPtr<TaskWin> keep(this);  // removing the main screen below frees the frame and this
            ScrollLabelCommand::create()->reset();
            Screens::get().clearClubMarkers();
            // Opened on the club scene and not in the frame, because the frame goes away with the
            // main screen below.
            auto* decoration =
                ontoClub<FitmentRootWin>("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader());
            engine::RefPtr<FitmentRootWin> keepDecoration(decoration);
            if (decoration) decoration->initData();
            removeFromParentAndCleanup(true);
            Screens::get().stopClubFigures();
            Screens::get().removeMainScreen();
            if (decoration) {
                // Uses the copied goal code, as this window is off the screen by now. When no
                // build row matches, createBuyWin is told so with false and a null row.
                const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(goal);
                decoration->createBuyWin(row != nullptr, row);
            }
            break;
        }
        case 16:
            // Kind 16 is the only friend kind that calls setTask(true); the kinds below just open
            // the window.
            if (auto* friends =
                    intoFrame<FriendsWin>(frame, "frm_Friends.ccbi", "FriendsLayer", FriendsWinLoader::loader()))
                friends->setTask(true);
            break;
        case 17:
        case 20:
        case 23:
        case 26:
        case 29: intoFrame<FriendsWin>(frame, "frm_Friends.ccbi", "FriendsLayer", FriendsWinLoader::loader()); break;
        case 27:
            if (auto* store = intoFrame<StoreLayer>(frame, StoreLayer::kLayoutFile, StoreLayer::kClassName,
                                                    StoreLayerLoader::loader()))
                store->tasktToBuyItem(goal);
            break;
        case 32:
            if (auto* draw = intoFrame<StarCardTurnOverEffect>(frame, StarCardTurnOverEffect::kLayoutFile,
                                                               StarCardTurnOverEffect::kClassName,
                                                               StarCardTurnOverEffectLoader::loader())) {
                draw->SetType(StarCardLogic::kFreeDraw);
                draw->InitUI();
            }
            break;
        case 35:
        case 36:
            intoFrame<StarCardView>(frame, StarCardView::kLayoutFile, StarCardView::kClassName,
                                    StarCardViewLoader::loader());
            break;
        case 38:
        case 40: {
            // The panel is opened on the club scene before the frame closes, so closing does not
            // take it along, and the reference holds it until the arrow is added.
            engine::RefPtr<SecPanelWin> panel(
                ontoClub<SecPanelWin>(SecPanelWin::kLayoutFile, SecPanelWin::kClassName, SecPanelWinLoader::loader()));
            if (frame) frame->close();  // frees this window: nothing of it is touched after
            // Kind 38 points at the work sweep button, 40 at the quick complete button. The local
            // copy of the kind is read, since m_selected went with this window.
            if (panel) panel->addArrowAtBtn(kind == 38 ? panel->getWorkSweepBtn() : panel->getQuickCompleteBtn());
            break;
        }
        case 42:
            if (auto* depot =
                    intoFrame<StorageRootWin>(frame, "frm_Depot.ccbi", "DepotLayer", StorageRootWinLoader::loader()))
                depot->tasktToUseItem(goal);
            break;
        case 43:
            if (auto* wardrobe =
                    intoFrame<ClothingWin>(frame, "frm_Clothing.ccbi", "ClothingLayer", ClothingWinLoader::loader()))
                wardrobe->tasktToBuyCloth(goal);
            break;
        case 44: {
            // Same order as for the secretary panel: open on the club scene, close the frame, then
            // point, using only locals after the close.
            engine::RefPtr<SelfInformationLayer> profile(ontoClub<SelfInformationLayer>(
                "frm_SelfInformation.ccbi", "SelfInformationLayer", SelfInformationLayerLoader::loader()));
            if (frame) frame->close();  // frees this window: nothing of it is touched after
            if (profile) pointProfileAtQuickComplete(profile.get());
            break;
        }
        default:
            // The party kinds show the party picture on their button and go to the party list.
            if (isPartyTask(kind))
                intoFrame<PartyListWin>(frame, "frm_PartyList.ccbi", "PartyListLayer", PartyListWinLoader::loader());
            break;
    }
}

// ---- handlers ----

void TaskWin::on_btn_Quest_1(engine::Ref*, engine::ControlEvent) { selectRow(1); }
void TaskWin::on_btn_Quest_2(engine::Ref*, engine::ControlEvent) { selectRow(2); }
void TaskWin::on_btn_Quest_3(engine::Ref*, engine::ControlEvent) { selectRow(3); }
void TaskWin::on_btn_Quest_4(engine::Ref*, engine::ControlEvent) { selectRow(4); }
void TaskWin::on_btn_Quest_5(engine::Ref*, engine::ControlEvent) { selectRow(5); }

void TaskWin::on_btn_CompleteQuest(engine::Ref*, engine::ControlEvent) {
    // The arrow goes at once, without waiting for a reply; the next filling sets it again through
    // setInfo.
    if (engine::Node* claimArrow = arrow(kClaimArrowTag)) claimArrow->setVisible(false);
    // False claims a task whose goal is reached; the gold button below passes true to finish it
    // for its price.
    claimChosen(m_selected.get(), false);
}

void TaskWin::on_btn_UseCoinCompleteQuest(engine::Ref*, engine::ControlEvent) { claimChosen(m_selected.get(), true); }

void TaskWin::on_btn_Qucikto(engine::Ref*, engine::ControlEvent) { doByTaskType(); }

// ---- layout binding ----

engine::SEL_CCControlHandler TaskWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    // These names are the ones the layout file uses, including the spelling "Qucikto", so renaming
    // one here alone would leave its button without a handler.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Quest_1", cccontrol_selector(TaskWin::on_btn_Quest_1)},
                       {"on_btn_Quest_2", cccontrol_selector(TaskWin::on_btn_Quest_2)},
                       {"on_btn_Quest_3", cccontrol_selector(TaskWin::on_btn_Quest_3)},
                       {"on_btn_Quest_4", cccontrol_selector(TaskWin::on_btn_Quest_4)},
                       {"on_btn_Quest_5", cccontrol_selector(TaskWin::on_btn_Quest_5)},
                       {"on_btn_CompleteQuest", cccontrol_selector(TaskWin::on_btn_CompleteQuest)},
                       {"on_btn_UseCoinCompleteQuest", cccontrol_selector(TaskWin::on_btn_UseCoinCompleteQuest)},
                       {"on_btn_Qucikto", cccontrol_selector(TaskWin::on_btn_Qucikto)}});
}

bool TaskWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    // Index i binds row i + 1: "btn_Quest_1" and its hint mark go to element 0, which getRow(1)
    // and getCompleteMark(1) return.
    for (int i = 0; i < kRows; ++i) table.add(kRowNames[i], m_rows[i]).add(kMarkNames[i], m_marks[i]);
    return BIND_MEMBERS(table.add("btn_CompleteQuest", m_claim)
                            .add("btn_UseCoinCompleteQuest", m_cash)
                            .add("btn_Qucikto", m_quick)
                            .add("lab_QuestTarget", m_target)
                            .add("lab_QuestInformation", m_information)
                            .add("img_OtherRewardIcon", m_rewardIcon)
                            .add("lab_QuestRewardCash", m_rewardCash)
                            .add("lab_QuestRewardExp", m_rewardExp)
                            .add("lab_OtherRewardInformation", m_rewardText)
                            .add("lab_QuestProgress", m_progress)
                            .add("img_RewardBackground", m_rewardBack)
                            .add("img_MenuChooseLong", m_selectionBar),
                        memberName, node);
}
