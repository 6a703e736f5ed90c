// The newer mailbox's conversation with one friend, opened above the mailbox.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "mail/MailThreadWin.h"

// Read from "email_msg_text.ccbi" (layout class "UIEmailMsgTextLayer"); the friend's head, level and city
// stand above the thread.
class UIEmailMsgTextLayer : public MailThreadWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_text.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgTextLayer";

    static UIEmailMsgTextLayer* create();
    // Swallows touches at priority 1: the club below takes none while it is up.
    void registerWithTouchDispatcher() override { registerAsModal(1); }

    void initInfo(Neighbor* person);

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getAddressLabel() const { return m_address.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* bubble(MailRows& shown, engine::Dictionary* message) override;

    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::LabelTTF> m_level, m_address;
};

class UIEmailMsgTextLayerLoader
    : public engine::ClassLoader<UIEmailMsgTextLayerLoader, UIEmailMsgTextLayer, engine::LayerLoader> {};
