// The older club guest: a layer holding one walker that drinks at a bar, then sits or dances and leaves.
#pragma once

#include <string>
#include <vector>

#include "club/RoleNodeDelegate.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class ItemObject;
class RoleNode;

// A child of the club's item layer; its walker (tag 0) walks the map in the layer's space. It walks to a
// random bar, drinks one drink (the own club adds the drink's price to the newer main menu's coin figure
// and may show a star), then sits on a chair or dances on a floor for 15 s and walks out to tile (0, 1).
// Seats and dance points are claimed through RoleValue's text-keyed tables. A guest that cannot start a
// walk (no bar, chair or way out it can reach) leaves instead of waiting for a walk that never ends.
class RoleLayer : public engine::Layer, public RoleNodeDelegate {
public:
    enum State { StateNew = 0, StateBar = 1, StateFurniture = 2, StateLeaving = 3 };
    enum Activity { ActivityNone = 0, ActivitySeated = 1, ActivityDancing = 2 };

    static constexpr int kWalkerTag = 0;
    static constexpr int kCopyTag = 1;
    static constexpr int kChairFrontTag = 3;
    static constexpr int kBubbleTag = 222;
    static constexpr float kDrinkSeconds = 1.5f;
    static constexpr float kStaySeconds = 15.0f;
    static constexpr float kNoBarSeconds = 3.0f;
    static constexpr const char* kStarFrame = "i_0032.png";
    static const engine::Point kDoorTile;

    // A new guest named "npc_%d" of the id that starts at once (autoreleased); null when its look
    // cannot be read.
    static RoleLayer* createForId(int id);
    ~RoleLayer() override;
    bool init() override;

    // Every frame: an idle walker of a new guest goes to a bar.
    void startAI();
    void updateActionState(float dt);
    void updateZorder(float) {}
    void actionGame() {}

    // The walker's end of walk.
    void moveEnd(engine::Ref* walker) override;

    void actionSell();
    void actionDrinks();
    void stopDrinks();
    void openStar(engine::Ref* sender = nullptr);
    void actionSitDown();
    void actionDance();
    void actionGoHome();
    void noDrinkGoHome();
    // Takes the seated copy off its chair and this guest off the item layer.
    void dealloc();

    // The chair's display position plus the seated copy's, or the walker's position.
    engine::Point loadNpcPoint() const;
    engine::Point getRolePoint() const;

    int getState() const { return m_state; }
    int getActivity() const { return m_activity; }
    int getTargetId() const { return m_targetId; }
    RoleNode* getWalker() const;
    RoleNode* getSeatedCopy() const { return m_copy.get(); }
    const std::string& getSeatKey() const { return m_seatKey; }
    const std::string& getNpcName() const { return m_npcName; }
    const std::string& getLayoutFile() const { return m_layout; }
    bool hasDrinkInStock() const { return m_inStock; }
    bool drinksToTheLeft() const { return m_left; }
    bool isStarShown() const { return m_starShown; }
    bool isStarOpened() const { return m_starOpened; }

private:
    // The item layer's furniture of that type, in child order.
    static std::vector<ItemObject*> furnitureOfType(const std::string& type);
    // The furniture of the target id on the item layer, or null.
    ItemObject* findTarget() const;
    // The node a piece shows itself in: its skin, or the piece.
    static engine::Node* displayOf(ItemObject* item);
    static engine::Point tileOf(ItemObject* item);
    // Walks out to the door; a guest with no way out is taken off after the no-bar wait.
    void walkHome();
    void leaveLater();
    void after(float seconds, void (RoleLayer::*step)());
    void endOfWait();
    void addStarMenu(engine::Node* holder, const engine::Point& at);
    void removeMenus(engine::Node* holder);

    int m_state = StateNew;
    int m_activity = ActivityNone;
    int m_targetId = -1;
    engine::RefPtr<RoleNode> m_copy;
    std::string m_seatKey;
    bool m_inStock = false;
    bool m_left = false;
    bool m_starShown = false;
    bool m_starOpened = false;
    std::string m_npcName;
    std::string m_layout;
    int m_nextStep = 0;  // after a drink: 0 sit, 1 dance, 4 leave
};
