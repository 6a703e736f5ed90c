// What both generations of the club's main menu hold and do alike: their bound members by layout name,
// the own player's figures, the task and mail badges and the shared frames they open.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class NodeLoader;
class ProgressTimer;
class Sprite;
}  // namespace engine

class RootWin;
class Task;

struct MainMenuPanel {
    // The layout names of the handlers both menus have.
    struct Handlers {
        const char *recharge, *task, *heart, *ownParty, *menu, *vip, *player, *horn, *exchange;
    };
    using ControlHandlers = std::initializer_list<std::pair<const char*, engine::SEL_CCControlHandler>>;

    std::map<std::string, engine::RefPtr<engine::ControlButton>> buttons;
    std::map<std::string, engine::RefPtr<engine::Sprite>> sprites;
    std::map<std::string, engine::RefPtr<engine::LabelTTF>> labels;

    // The own player's figures as the last redraw read them.
    int exp = 0, expNeeded = 0, stamina = 0, staminaCap = 0, luxury = 0, coins = 0, gold = 0, partyPoints = 0, hot = 0,
        hotThreshold = 0;

    // A bound member by its layout name; null when the layout has none.
    engine::ControlButton* button(const char* name) const;
    engine::Sprite* sprite(const char* name) const;
    engine::LabelTTF* label(const char* name) const;
    engine::Node* member(const char* name) const;

    // A binding table of the named buttons, sprites and labels, for the menu to add its own to.
    MemberBindings bind(std::span<const char* const> buttonNames, std::span<const char* const> spriteNames,
                        std::span<const char* const> labelNames);
    void readFigures();
    // The badge shows a mail count other than "0" or nothing, with the count on its label.
    void showMailCount(engine::Ref* count, const char* badge, const char* countLabel) const;
    void setShown(const char* spriteName, bool shown) const;
    // A running task reached its goal: the completion marker shows and "GUIDE_TASK_NEXT" goes out.
    void taskReached(Task* task, const char* marker) const;

    // A menu's handler by its layout name, among the ones both menus have and its own; null for any other.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name, const Handlers& names, ControlHandlers own) {
        using Sel = engine::SEL_CCControlHandler;
        // Both tables are walked, so that a catalogue open over the call lists every name.
        const Sel shared = resolveHandler<Sel>(name, {{names.recharge, cccontrol_selector(W::onRechargeBtnClicked)},
                                                      {names.task, cccontrol_selector(W::onTaskBtnClicked)},
                                                      {names.heart, cccontrol_selector(W::onHeartBtnClicked)},
                                                      {names.ownParty, cccontrol_selector(W::onGoToMyParty)},
                                                      {names.menu, cccontrol_selector(W::onMenuControlBtnClicked)},
                                                      {names.vip, cccontrol_selector(W::onOpenVipBtnClicked)},
                                                      {names.player, cccontrol_selector(W::onPlayerInfoBtnClicked)},
                                                      {names.horn, cccontrol_selector(W::onTalkBtnClicked)},
                                                      {names.exchange, cccontrol_selector(W::onExChangeBtnClicked)}});
        const Sel mine = resolveHandler<Sel>(name, own);
        return shared ? shared : mine;
    }

    // "12/30".
    static std::string fraction(int part, int whole);
    // A share of a whole that may be zero (no level row yet, a hot threshold not read): an empty bar.
    static float percent(int part, int whole);
    // A bar over the picture, which hides, added to the backing.
    static engine::RefPtr<engine::ProgressTimer> barOver(engine::Sprite* picture, engine::Sprite* backing);
    // A shared frame on the parent with the window read from its layout as content; null, and no frame
    // left, when either cannot be read. `current`, when given, is the frame before the content is read;
    // `who`, when given, logs content that cannot be read.
    static engine::Node* openFramed(engine::Node* parent, const char* file, const char* className,
                                    engine::NodeLoader* loader, int tag = -1, RootWin** current = nullptr,
                                    const char* who = nullptr);
};
