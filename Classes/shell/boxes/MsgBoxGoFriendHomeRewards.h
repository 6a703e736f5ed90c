// The visit-reward toast over a visited friend's club; opened when a visited club has loaded with a reward.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class MsgBoxGoFriendHomeRewards : public FeatureBox {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kShrinkSeconds = 0.3f;

    MsgBoxGoFriendHomeRewards() : FeatureBox(kBoxPriority, kBoxPriority) {}
    static MsgBoxGoFriendHomeRewards* create();

    void onEnter() override;
    // Any touch removes the toast at once.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The frame "%s.png" of "path" and "x%d" of "count"; without a reward both are hidden.
    void initInfo(const engine::Dictionary* reward);
    void clear();

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_count;
};

class MsgBoxGoFriendHomeRewardsLoader
    : public engine::ClassLoader<MsgBoxGoFriendHomeRewardsLoader, MsgBoxGoFriendHomeRewards, engine::LayerLoader> {};
