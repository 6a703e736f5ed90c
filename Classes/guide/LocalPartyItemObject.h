// One piece of furniture in the local party: its animated picture, staff figure, seats, drink button and the
// dance floor's light timelines.
#pragma once

#include <string>
#include <vector>

#include "club/Building.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class ActConfig;

// Seats hold "0" when free, else the occupant's tag ("%d"). The picture is child 101; on it the staff
// figure 302 (bartender), 301 (DJ) or 303 (dancer); the drink button 303 hangs under the bartender.
class LocalPartyItemObject : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr int kPictureTag = 101;
    static constexpr int kDjTag = 301;
    static constexpr int kBartenderTag = 302;
    static constexpr int kDancerTag = 303;
    static constexpr int kDrinkButtonTag = 303;

    LocalPartyItemObject() = default;
    ~LocalPartyItemObject() override;
    static LocalPartyItemObject* create(Building* build);
    bool init(Building* build);

    Building* getItemBuild() const { return m_build.get(); }
    void setItemBuild(Building* build) { m_build = build; }
    int getItemId() const { return m_id; }
    void setItemId(int id) { m_id = id; }

    void addDance(int facing);
    void addBarer(int facing);
    void addDj(int facing);
    void addDrinkButton(const std::string& code, int level);
    bool hasDrinkButton() const { return m_hasDrinkButton; }

    // Marks the first free seat with the tag; its seat point, or null when every seat is taken.
    const ActConfig* checkChairCount(int tag);
    void removeChairCount(int tag);
    // Inserts a seat marked with the tag at the index (clamped to the list) and gives that index's point.
    const ActConfig* loadIndexChairCount(int tag, int index);
    const std::vector<std::string>& getSeats() const { return m_seats; }
    engine::Rect getItemBoundingBox() const;

    // The idle step of a dance-floor piece: "efx1" once while the effect is pending.
    void update(float dt) override;
    void setEffectPending() { m_effectPending = true; }
    // "%d%d" of the columns x - 1 and x; "%d%d%d%d" of the cells around the building tile.
    void updateAnimations(const std::vector<int>& columns);
    void updateAnimationsWithY(const std::vector<std::vector<int>>& cells);
    const std::string& getLastTimeline() const { return m_lastTimeline; }

    void completedAnimationSequenceNamed(const char*) override {}

private:
    engine::Node* picture() const { return getChildByTag(kPictureTag); }
    void play(const std::string& name);

    int m_id = 0;
    bool m_effectPending = true;
    bool m_hasDrinkButton = false;
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::RefPtr<Building> m_build;
    std::vector<std::string> m_seats;
    std::string m_lastTimeline;
};
