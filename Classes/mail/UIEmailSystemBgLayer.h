// The newer mailbox's system-mail tab: plain notices and mail with an attachment.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "mail/SystemMailList.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
}

// Read from "email_system_bg.ccbi" (layout class "UIEmailSystemBgLayer"). The root's tab button asks
// for the list; each arrival replaces the rows shown, and a row that answers its mail leaves while the
// rest close up.
class UIEmailSystemBgLayer : public TemplateWin, public SystemMailList {
public:
    static constexpr const char* kLayoutFile = "email_system_bg.ccbi";
    static constexpr const char* kClassName = "UIEmailSystemBgLayer";
    static constexpr int kRowsPerView = 4;

    UIEmailSystemBgLayer();
    ~UIEmailSystemBgLayer() override;
    static UIEmailSystemBgLayer* create();
    // Swallows touches at priority 2, under the root window.
    void registerWithTouchDispatcher() override { registerTargeted(2, true); }

    // "OPEN_SYSTEM_MSG" (array of SystemMsg).
    void createCellCallback(engine::Ref* mails);
    void createCell(engine::Array* mails);
    // The notices, then the mails with attachments, in child order from the top, numbered from 1.
    void resetCell();
    void systemMailAnswered() override { resetCell(); }

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
};

class UIEmailSystemBgLayerLoader
    : public engine::ClassLoader<UIEmailSystemBgLayerLoader, UIEmailSystemBgLayer, engine::LayerLoader> {};
