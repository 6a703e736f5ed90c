// The description panel of one event.
#include "events/UIActiveShow.h"

#include "data/EventCf.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"

// Fills four labels from one event row; setInfo reads the row once without keeping it, and needs
// the labels bound from the layout beforehand.
UIActiveShow* UIActiveShow::create() { return engine::createAutoreleased<UIActiveShow>(); }

bool UIActiveShow::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIActiveShow::setInfo(const EventCf* row) {
    // Without a row the labels keep the texts they had.
    if (!row) return;
    if (m_name) m_name->setString(row->title);
    if (m_content) m_content->setString(row->content);
    if (m_reward) m_reward->setString(row->award);
    // Only a forever of exactly 1 gives the fixed text. Otherwise the two texts are joined as
    // configured, so "5.1" and "5.7" show as "5.1-5.7".
    if (m_time) m_time->setString(row->forever == 1 ? std::string("永久") : row->start + "-" + row->ent);
}

bool UIActiveShow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pNameLabel", m_name)
                            .add("m_pContentLabel", m_content)
                            .add("m_pRewardLabel", m_reward)
                            .add("m_pTimeLabel", m_time),
                        memberName, node);
}
