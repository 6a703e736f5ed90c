// An event row with its icon, title and text; nothing builds it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class EventCf;

class UISalesPromotionCellNode : public BaseWin {
public:
    static UISalesPromotionCellNode* create();
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The icon frame named by "icon", the "title" and the "content".
    void initInfo(const EventCf* row);

    engine::Sprite* getIconSprite() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getContentLabel() const { return m_content.get(); }

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::LabelTTF> m_content;
};

class UISalesPromotionCellNodeLoader
    : public engine::ClassLoader<UISalesPromotionCellNodeLoader, UISalesPromotionCellNode, engine::LayerLoader> {};
