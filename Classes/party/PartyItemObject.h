// A furniture item of a party room: its picture, staff figure, seats, drink button and treasure bowl.
#pragma once

#include <string>
#include <vector>

#include "club/Building.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class ActConfig;

// Seats hold "0" when free (-1 counts as free too), else the sitting guest's uid. The picture is child
// 101; the staff figure on it 302 (bartender), 303 (dancer) or 301 (DJ); the drink button on the bartender
// 987; the bowl button 903, enabled exactly while the bowl is open (status 3).
class PartyItemObject : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr int kPictureTag = 101;
    static constexpr int kBartenderTag = 302;
    static constexpr int kDancerTag = 303;
    static constexpr int kDjTag = 301;
    static constexpr int kDrinkButtonTag = 987;
    static constexpr int kBowlButtonTag = 903;
    static constexpr const char* kBowlCode = "zs_treasureBowl";

    PartyItemObject();
    ~PartyItemObject() override;
    static PartyItemObject* create(Building* build);
    bool init(Building* build);

    // The first free seat gets the uid and the sit is sent; its seat point, or null when all are taken.
    const ActConfig* checkChairCount(int uid);
    // That seat gets the uid (the guest's own client sent the sit); null past the seat list.
    const ActConfig* loadIndexChairCount(int uid, int seat);
    // Every seat holding the uid is freed.
    void removeChairCount(int uid);
    const std::vector<std::string>& getSeats() const { return m_seats; }

    void addBarer(int facing);
    void addDance(int facing);
    void addDj(int facing);

    void addDrinkButton(const std::string& code, int level);
    void removeDrinkButton();
    void startDrinkCoolDown(int seconds);
    bool hasDrinkButton() const { return m_drinkButton; }

    void BowlClick(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void clickPartyBowlCallback(engine::Ref* object);
    void upDataBowlCallBack(engine::Ref* object = nullptr);
    void closeBowlBtn(engine::Ref* object = nullptr);
    void removeTreasureBowlEffect();

    void completedAnimationSequenceNamed(const char* name) override;

    // The light show's calls on a dance-floor piece: the idle effect once after the show changed state,
    // else the band's or the wave's sequence for this tile.
    void update(float dt) override;
    void updateAnimations(const std::vector<int>& columns);
    void updateAnimationsWithY(const std::vector<std::vector<int>>& cells);
    void setPlayEffect() { m_playEffect = true; }
    const std::string& getLastSequence() const { return m_lastSequence; }

    Building* getItemBuild() const { return m_build.get(); }
    void setItemBuild(Building* build) { m_build = build; }
    engine::Node* getPicture() const { return getChildByTag(kPictureTag); }
    engine::AnimationManager* getAnimationManager() const { return m_manager.get(); }

private:
    void addBowl();

    int m_furnitureId = 0;
    engine::RefPtr<Building> m_build;
    bool m_playEffect = true;
    std::string m_lastSequence;
    bool m_drinkButton = false;
    engine::RefPtr<engine::AnimationManager> m_manager;
    std::vector<std::string> m_seats;
    engine::RefPtr<engine::Array> m_bowlEffects;
};
