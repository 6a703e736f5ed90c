// What every staff figure of the club shares: its look, name label, reward countdown and reward button.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
}

// The constants in which the staff figures differ.
struct StaffNPCRow {
    int post;                   // 1 DJ, 2 bartender, 3 waiter, 4 guard, 5 dancer
    const char* notification;   // posted when the post's reward was collected
    const char* idleSequence;   // run when the figure is made
    const char* rewardPicture;  // the glowing reward button
    int rewardTag;
    float labelShare;             // the name label's height as a share of the body's height; 0: at the head
    bool rewardWaitsForMiniGame;  // a reward tap is ignored while the mini-game runs
    bool tapWaitsForMiniGame;     // a tap on the tap area is ignored while the mini-game runs
};

// A figure played from an animation layout ("RoleAnimations" root, tag 10001, the head marked by tag
// 444), with the employee's name (tag 101) and, in the own club only, the banner (103) and countdown
// (102) to the post's next reward and the reward button once it is due. The reward button and the tap
// area take their touches at priority 2, before the map. Outside the own club (Global::isHome false)
// none of the reward parts exist: those made while at home go at the next check after the player left.
// Main thread only.
class StaffNPC : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr int kRootTag = 10001;
    static constexpr int kHeadTag = 444;
    static constexpr int kNameTag = 101;
    static constexpr int kTimeTag = 102;
    static constexpr int kBannerTag = 103;
    // The tap area that opens the employee popup; apart from the reward button's tag, so that a tap area
    // never keeps the reward button away.
    static constexpr int kTapTag = 2003;
    static constexpr float kCheckInterval = 0.1f;
    static constexpr float kNameFontSize = 16;
    static constexpr float kTimeFontSize = 14;
    // The pictures of the reward parts.
    static constexpr const char* kSheet = "staff_figures.plist";
    static constexpr const char* kBannerPicture = "img_Hire_Time_Banner.png";
    static constexpr const char* kTapPicture = "sbuttonb.png";

    ~StaffNPC() override;

    // The hired friend (retained; null for none: a star or an empty post).
    void setNeighbor(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    // Own club only: the banner and the countdown (hidden until the first check) and the check every 0.1 s.
    void addRewardTime();
    // The countdown to the post's reward time, or the reward button once it is due.
    void checkReward(float dt);
    // The reward button's touch-up: asks the server for the post's reward and takes the button away.
    void openReward(engine::Ref* button, engine::ControlEvent event);
    // The post's notification: the next due time makes a new button.
    void rewardTimeOver(engine::Ref* object);
    // Own club only: the invisible tap area that opens the employee popup.
    virtual void addBtn();
    void openBtn(engine::Ref* sender, engine::ControlEvent event);

    void completedAnimationSequenceNamed(const char*) override {}

    const StaffNPCRow& row() const { return m_row; }
    int getPost() const { return m_row.post; }
    bool isRewardShown() const { return m_rewardShown != 0; }
    // Set by the item layer on a hired employee's figure on furniture, so that a dismissal puts the default
    // figure back in its place only.
    void setHired(bool hired) { m_hired = hired; }
    bool isHired() const { return m_hired; }
    const std::string& getLayoutName() const { return m_layout; }
    // The layout root, or null when the look could not be read (the figure then shows its name only).
    engine::Node* getRoot() const { return m_root; }
    engine::AnimationManager* getAnimationManager() const { return m_manager.get(); }
    engine::LabelTTF* getNameLabelNode() const { return m_nameLabel; }
    // The head marker (tag 444) in the layout's tree, or null.
    engine::Node* getHead() const;

protected:
    explicit StaffNPC(const StaffNPCRow& row) : m_row(row) {}
    // Observes the post's notification, reads "<layout>.ccbi" and runs the sequence, groups the
    // layout's particles and makes the name label. A look that cannot be read leaves the figure without
    // a body (logged), never without its name.
    bool initFigure(const std::string& layout, const char* sequence);
    // Sets the name text and draws its outline (a render texture tagged 1101 behind it).
    void showName(const std::string& text);
    // The horizontal scale the reward button takes (the figure's facing, so it reads unmirrored); 1 when
    // the figure keeps no facing.
    virtual float buttonFacing() const { return 1; }
    // The name label, its outline, the countdown, the banner and (when asked) the reward button take the
    // scale, so that on a mirrored figure they read unmirrored.
    void mirrorTexts(float facing, bool withButton);
    // The head's position in the figure, or the name label's without a head.
    engine::Point headPoint() const;
    // The content height of the layout root's first child; 0 without one.
    float bodyHeight() const;
    // Takes the banner, countdown, reward button and tap area away and stops the check.
    void dropHomeParts();

    engine::Node* m_root = nullptr;  // a child
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::LabelTTF* m_nameLabel = nullptr;  // a child

private:
    const StaffNPCRow m_row;
    engine::RefPtr<Neighbor> m_neighbor;
    int m_rewardShown = 0;
    bool m_hired = false;
    bool m_observing = false;
    std::string m_layout;
};
