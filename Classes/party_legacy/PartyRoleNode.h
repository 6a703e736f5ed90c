// The older party room's avatar: walks the party map tile by tile, faces its way, sits through a seated copy
// on the furniture, shows its name, title, chat and voice bubbles and a drink, and offers the guest menu.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class AStarFinder;
class Building;
class ActConfig;
class PartyItemObject;
class Player;

// The node's tag is the guest's id (its owner sets it). A walk step takes 0.8 s at z (x + y) * 100 + y; a
// bubble grows in 1 s (elastic) and stays 10 s. No one in the live game creates it.
class PartyRoleNode : public engine::Node, public engine::AnimationManagerDelegate {
public:
    enum ActionType { kToSlotMachine = 0, kToSongDesk = 1, kStanding = 2, kToSeat = 3, kSeated = 4, kToPoint = 5 };
    static constexpr int kFigureTag = 10001;
    static constexpr int kNameAnchorTag = 444;
    static constexpr int kNameTag = 3001;
    static constexpr int kCircleTag = 10002;
    static constexpr int kTitleTag = 10003;
    static constexpr int kChatTag = 10102;
    static constexpr int kVoiceTag = 10022;
    static constexpr int kLeaveTag = 10032;
    static constexpr int kDrinkTag = 70001;
    static constexpr int kMenuTag = 10042;
    static constexpr int kWalkActionTag = 333;
    static constexpr int kChatActionTag = 10101;
    static constexpr int kVoiceActionTag = 10201;
    static constexpr float kStepSeconds = 0.8f;

    static PartyRoleNode* createWith(const std::string& roleLayout);
    PartyRoleNode();
    ~PartyRoleNode() override;
    bool initWith(const std::string& roleLayout);

    void completedAnimationSequenceNamed(const char*) override {}

    void setRoleNodePoint(const engine::Point& tile);
    engine::Point getRoleNodePoint() const;
    static engine::Point getTiled(const engine::Point& point);
    static engine::Point reviseItemPosition(const engine::Point& tile);
    bool isCanMoveTo(const engine::Point& tile) const;
    void setRoleDirection(int direction);
    int getRoleDirection() const { return m_direction; }
    void setAnimationName(const std::string& name);
    const std::string& getAnimationName() const { return m_animationName; }
    void setRoleName(const std::string& name);
    void setTitleLevel(int level) { m_titleLevel = level; }
    void setGuanQuan();

    void moveToPoint(const engine::Point& tile);
    void moveToSitdown(const engine::Point& tile);
    void moveToLaohuji(const engine::Point& tile);
    void moveToMusic(const engine::Point& tile);
    void movePoint(const engine::Point& tile);
    void popStepAndAnimate();
    int moveEnd();
    void stopActionAllToStandup();
    const std::deque<engine::Point>& getSteps() const { return m_steps; }

    void setSitdownAction(PartyItemObject* furniture);
    // Sits on the given seat of the furniture; a drink in hand stays with the standing avatar.
    void setSitdownActionToActConfig(PartyItemObject* furniture, int seat);
    // A dance invitation: stands up from a seat or stops the walk, then "tw2x" (type 0) or "tw2s" (type 1).
    void actionInviteDance(int type);
    // The party drink of that code in hand (on the seated copy while seated) for the drink's lifetime.
    void setDrinkAction(int code);
    void setStandupAction();
    PartyRoleNode* getSeatedCopy() const { return m_copy; }
    PartyItemObject* getSeatFurniture() const { return m_seat; }

    void goHomeAction();
    void restConntion();
    void addMessage(const std::string& text, int kind);
    // The voice bubble; the text and length are not shown.
    void addVoice(const std::string& text, float duration);
    void deleteMessage();
    void deleteVoice();
    void deleteLeave();
    void deleteMenu();
    void clearTitle();

    void on_click(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void addMenu(const engine::Point& point);

    int getCurrActionType() const { return m_actionType; }
    void setCurrActionType(int type) { m_actionType = type; }
    Building* getItemBuild() const { return m_build.get(); }
    void setItemBuild(Building* build);
    Player* getPlayer() const { return m_player.get(); }
    void setPlayer(Player* player);

private:
    void sitOn(PartyItemObject* furniture, const ActConfig* seat);
    // A drink in hand of from goes on to to, keeping its elapsed time.
    static void moveDrink(engine::Node* from, engine::Node* to);
    void showBubble(engine::Node* bubble, int tag, int actionTag, engine::Point at);
    engine::Point nameAnchor() const;

    int m_actionType = kStanding;
    int m_titleLevel = 0;
    int m_copyKind = 2;
    int m_direction = 0;
    engine::Point m_tile;  // the tile stood on, or the one a step under way reaches
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::RefPtr<AStarFinder> m_finder;
    std::deque<engine::Point> m_steps;
    std::string m_animationName;
    engine::RefPtr<Building> m_build;
    engine::RefPtr<Player> m_player;
    PartyRoleNode* m_copy = nullptr;  // a child of the seat furniture while seated
    std::string m_roleLayout;
    bool m_circle = false;
    bool m_goingHome = false;
    PartyItemObject* m_seat = nullptr;  // on the copy: the furniture it sits on
};
