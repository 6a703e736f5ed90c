// The description panel of one event in the event list window: title, text, reward and period.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
}

class EventCf;

// Read from "huodong_zhanshi.ccbi" (layout class "UIActiveShow") into the event list window.
class UIActiveShow : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong_zhanshi.ccbi";
    static constexpr const char* kClassName = "UIActiveShow";

    static UIActiveShow* create();
    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The row's "title", "content" and "award"; the period "永久" for an event without end, else
    // "start" and "ent" joined by "-".
    void setInfo(const EventCf* row);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getContentLabel() const { return m_content.get(); }
    engine::LabelTTF* getRewardLabel() const { return m_reward.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_time.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::LabelTTF> m_content;
    engine::RefPtr<engine::LabelTTF> m_reward;
    engine::RefPtr<engine::LabelTTF> m_time;
};

class UIActiveShowLoader : public engine::ClassLoader<UIActiveShowLoader, UIActiveShow, engine::LayerLoader> {};
