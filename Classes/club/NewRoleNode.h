// One guest of the club: its look, name label, tile walking, seated copy, star and its visit's script.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class AStarFinder;
class ActConfig;
class ItemObject;

enum RoleType { RoleTypeSpecial = 0, RoleTypePlain = 1, RoleTypeAdmin = 2 };
enum RoleDirection { RoleDirectionRight = 0, RoleDirectionLeft = 1 };
// The steps of a visit, started by nextAction.
enum NextActionType {
    ActionThinkDrink = 0,
    ActionDrink = 1,
    ActionThinkSitDown = 2,
    ActionSitDown = 3,
    ActionThinkDance = 4,
    ActionDance = 5,
    ActionThinkGoHome = 6,
    ActionGoHome = 7,
    ActionStroll = 8,
};

// A guest enters at the club door (tile (0, 1)), drinks at a bar place, sits or dances, and leaves by
// tile (0, 2); every wait is an engine action on the guest, so removing it ends its visit. Star guests
// (type 0) come back to sit or dance until their star is tapped; walk-only figures (type 2) only walk.
// The drinks it shows are looks only: stock and income are the server's. Main thread only.
class NewRoleNode : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr int kRootTag = 10001;
    static constexpr int kNameTag = 101;
    static constexpr int kBubbleTag = 222;
    static constexpr int kStarButtonTag = 22201;
    static constexpr int kStarIconTag = 22202;
    static constexpr int kNameAnchorTag = 444;
    static constexpr float kStepSeconds = 0.8f;
    static constexpr float kSitSeconds = 5.0f;
    static constexpr float kDanceSeconds = 5.0f;
    static const engine::Point kEntranceTile;  // (0, 1)
    static const engine::Point kDoorTile;      // (0, 2)

    ~NewRoleNode() override;
    // Type 1 a plain guest, 0 a star guest without a name, 2 a walk-only figure (autoreleased); null when
    // its layout cannot be read.
    static NewRoleNode* createWithForType(RoleType type);
    // A star guest of that name, whose layout is "<name>.ccbi" (autoreleased), or null.
    static NewRoleNode* createWithForSuperRole(const std::string& name);
    // A still figure for a chair (autoreleased), or null.
    static NewRoleNode* createWithAnimition(const std::string& layout, const std::string& animation, RoleType type,
                                            const std::string& friendName, int vipLevel);

    // "vxgk1.ccbi" .. "vxgk5.ccbi" for 0 to 4, "nxgk3", "nxgk4", "nxgk5", "nxgk2", "nxgk1" (.ccbi) for 5
    // to 9, the empty name otherwise.
    static std::string swicthAction(int n);
    // The label colour of a friend's VIP level: (255, 250 - 6 v, 233 - 21 v), each mod 256.
    static engine::Color3B vipColour(int vipLevel);

    void setNPCAndLevel(const std::string& code, int level) {
        m_npcCode = code;
        m_level = level;
    }
    void setRoleType(RoleType type) { m_type = type; }
    void setRoleName(const std::string& layout) { m_layout = layout; }
    void setAnimationName(const std::string& name) { m_animationName = name; }

    // Tile placement through the club's one pair of conversions.
    void setRoleNodePoint(const engine::Point& tile);
    engine::Point getRoleNodePoint() const;
    // 0 unmirrored, 1 mirrored; other values change nothing.
    void setRoleDirection(int direction);
    bool isCanMove(const engine::Point& tile) const;

    // Walks there along the path finder's route: false, and a stroll, when there is no route.
    bool moveToPoint(const engine::Point& tile);
    void popStepAndAnimate();

    void addSitDownRole(ItemObject* chair, ActConfig* slot);
    void deleteSitDownRole();
    void deleteSitdonw();
    engine::Point getRoleSitDownPoint() const;

    // Own club only.
    void addStar(const engine::Point& point);
    void deleteStar();
    void openStar(engine::Ref* sender);
    // The star button's touch-up-inside.
    void onStarButton(engine::Ref* sender, unsigned int event);

    // The visit (see the class comment).
    void actionPhase();
    void nextAction(int action);
    void moveEnd();
    void toThinkDrink();
    void toDrink();
    void popStepDrinkAnimate();
    void drinkEnd();
    void toThinkSitDown();
    void toSitDown();
    void toStandUp();
    void toThinkDance();
    void toDance();
    void danceEnd();
    void toThinkGoHome();
    void toGoHome();
    void toThinkStroll();
    void toStroll() { actionPhase(); }

    void completedAnimationSequenceNamed(const char*) override {}

    // Fields the crowd and the tests read and set.
    RoleType getRoleType() const { return m_type; }
    const std::string& getRoleName() const { return m_layout; }
    const std::string& getFriendName() const { return m_friendName; }
    const std::string& getAnimationName() const { return m_animationName; }
    const std::string& getNPCCode() const { return m_npcCode; }
    int getLevel() const { return m_level; }
    int getVipLevel() const { return m_vipLevel; }
    int getSerialNumber() const { return m_serial; }
    void setSerialNumber(int serial) { m_serial = serial; }
    int getStarChance() const { return m_starChance; }
    void setStarChance(int chance) { m_starChance = chance; }
    int getServedCount() const { return m_served; }
    void setServedCount(int served) { m_served = served; }
    int getStrollCount() const { return m_strolls; }
    int getDrinksPerVisit() const { return m_drinksPerVisit; }
    int getPhase() const { return m_phase; }
    void setPhase(int phase) { m_phase = phase; }
    int getCurrentAction() const { return m_action; }
    bool isBigStar() const { return m_bigStar; }
    void setBigStar(bool big) { m_bigStar = big; }
    bool isStarOpened() const { return m_starOpened; }
    // The claimed seat or dance point's index, or the empty text.
    const std::string& getPlaceIndex() const { return m_placeIndex; }
    NewRoleNode* getSeatedCopy() const { return m_seated.get(); }
    engine::Array* getPathSteps() const { return m_steps.get(); }
    engine::Array* getDrinkList() const { return m_drinks.get(); }
    engine::Node* getRoot() const { return m_root; }

private:
    NewRoleNode() = default;
    // The path finder on the club's extents, counts at 0, NPC code "NPC".
    bool initWalker();
    bool initWithPlainRole();
    bool initWithSpecial(const std::string& name);
    bool initWithAdmin();
    bool initWithAnimition(const std::string& layout, const std::string& animation, RoleType type,
                           const std::string& friendName, int vipLevel);
    bool readLayout(const std::string& layout, const std::string& animation);
    void groupParticles(bool firstOnly);
    engine::Point nameAnchor() const;
    void addNameLabel(const std::string& text);
    void play(const std::string& name);
    // Runs the step after the delay, as one action on the guest.
    void after(float seconds, void (NewRoleNode::*step)());
    // Frees the claimed seat or dance point of the list (and the seat's hidden copy).
    void releaseSeat(int index);
    void releaseDancePoint(int index);

    engine::RefPtr<engine::AnimationManager> m_manager;
    std::string m_layout;
    std::string m_friendName;
    engine::RefPtr<AStarFinder> m_finder;
    engine::RefPtr<engine::Array> m_steps;
    engine::RefPtr<engine::Array> m_drinks;
    engine::RefPtr<NewRoleNode> m_seated;
    std::string m_placeIndex;
    std::string m_animationName;
    std::string m_npcCode = "NPC";
    int m_strolls = 0;
    int m_level = 0;
    int m_served = 0;
    int m_drinksPerVisit = 0;
    int m_serial = 0;
    int m_starChance = 0;
    RoleType m_type = RoleTypePlain;
    int m_phase = 0;
    int m_action = ActionThinkDrink;
    int m_barFacing = 0;
    bool m_bigStar = false;
    int m_vipLevel = 0;
    bool m_starOpened = false;
    engine::Node* m_root = nullptr;  // a child
};
