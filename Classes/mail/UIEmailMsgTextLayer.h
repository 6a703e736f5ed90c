// The newer mailbox's conversation with one friend, opened above the mailbox.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"
#include "mail/MailRows.h"

// Read from "email_msg_text.ccbi" (layout class "UIEmailMsgTextLayer"). Observes "OPEN_MSG" for its
// whole life; every arrival of the thread replaces the bubbles shown.
class UIEmailMsgTextLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_text.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgTextLayer";
    static constexpr int kRowsPerView = 4;

    UIEmailMsgTextLayer();
    ~UIEmailMsgTextLayer() override;
    static UIEmailMsgTextLayer* create();
    // Swallows touches at priority 1: the club below takes none while it is up.
    void registerWithTouchDispatcher() override { registerAsModal(1); }

    void initInfo(Neighbor* person);
    // Asks for the thread with the friend ("getAllLiuyan").
    void requstCreateContent();
    // "OPEN_MSG": one bubble per message, the first at the top.
    void createContentCallback(engine::Ref* messages);
    // The friend's information card over the club, without its add-friend button.
    void onCheckBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getAddressLabel() const { return m_address.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::LabelTTF> m_level, m_address;
    engine::RefPtr<Neighbor> m_friend;
};

class UIEmailMsgTextLayerLoader
    : public engine::ClassLoader<UIEmailMsgTextLayerLoader, UIEmailMsgTextLayer, engine::LayerLoader> {};
