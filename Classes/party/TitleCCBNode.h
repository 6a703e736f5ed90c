// The title badge over a party avatar: one layout whose sequence "1" to "5" shows the level.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class TitleCCBNode : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "mlzmc.ccbi";
    static constexpr int kRootTag = 10001;
    static constexpr int kTopLevel = 5;

    static TitleCCBNode* create();
    bool init() override;
    // Levels above 5 show 5; below 1 nothing changes.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    engine::AnimationManager* getAnimationManager() const { return m_manager.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_manager;
    int m_level = 0;
};
