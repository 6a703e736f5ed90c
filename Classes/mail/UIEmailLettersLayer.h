// The letters tab of the newer mailbox; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/Email_letters_accept.h"
#include "mail/LetterList.h"
#include "shell/hub/TemplateWin.h"

// Read from "youjian_xinjian.ccbi" (layout class "UIEmailLettersLayer"). The letter listener from
// construction on; on destruction it clears the slot only while it still holds it.
class UIEmailLettersLayer : public TemplateWin, public Email_letters_accept {
public:
    static constexpr const char* kLayoutFile = "youjian_xinjian.ccbi";
    static constexpr const char* kClassName = "UIEmailLettersLayer";
    static constexpr int kRowsPerView = 4;
    static constexpr int kMaxLetters = 10;
    static constexpr int kWaitTag = 101;

    // Whether the letters were loaded during the current opening of the mailbox.
    static bool m_bOnce;

    UIEmailLettersLayer();
    ~UIEmailLettersLayer() override;
    static UIEmailLettersLayer* create();
    // Swallows touches at priority 2, under the root window.
    void registerWithTouchDispatcher() override { registerTargeted(2, true); }
    // Rows from the letters in memory once they were loaded in this opening, else asks for them.
    void onEnter() override;

    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
    void createCell();
    void onAllIgnoreBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "CLOSE_EMAIL_UI": closes the mailbox this tab is in.
    void removeEmailRootLayerCallback(engine::Ref* object);

    int getRowCount() const { return m_rows; }
    engine::ScrollView* getScrollView() const { return m_list.scroll.get(); }
    engine::ControlButton* getDeleteButton() const { return m_list.deleteButton.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void removeRows();
    // "DELETE_ALL_EMAIL_SUCCESS": the rows and the button go.
    void deleteAllEmailSuccessCallback(engine::Ref* object);

    LetterList m_list;
    int m_rows = 0;
};

class UIEmailLettersLayerLoader
    : public engine::ClassLoader<UIEmailLettersLayerLoader, UIEmailLettersLayer, engine::LayerLoader> {};
