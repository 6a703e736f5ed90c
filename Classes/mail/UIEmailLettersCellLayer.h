// One letter row of the newer mailbox: a friend request, a gift or a request for an item.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/NeighborRequest.h"

// Read from "email_letters.ccbi" (layout class "UIEmailLettersCellLayer"); holds the letter it shows.
class UIEmailLettersCellLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_letters.ccbi";
    static constexpr const char* kClassName = "UIEmailLettersCellLayer";

    static UIEmailLettersCellLayer* create();

    void setInfo(int index, NeighborRequest* letter);
    void switchState();
    void setButtonState();
    void onButtonAClicked(engine::Ref* sender, engine::ControlEvent event);
    // Ignores the letter: the button goes off at once, the letter is sent with its delete flag.
    void onButtonBClicked(engine::Ref* sender, engine::ControlEvent event);

    NeighborRequest* getLetter() const { return m_letter.get(); }
    int getButtonState() const { return m_state; }
    engine::Sprite* getItemIcon() const { return m_itemIcon.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_name, m_text;
    engine::RefPtr<engine::Sprite> m_head, m_itemIcon, m_itemFrame;
    engine::RefPtr<engine::ControlButton> m_buttonA, m_buttonB;
    engine::RefPtr<NeighborRequest> m_letter;
    int m_type = 0;
    int m_itemKind = 2;
    int m_state = -1;
};

class UIEmailLettersCellLayerLoader
    : public engine::ClassLoader<UIEmailLettersCellLayerLoader, UIEmailLettersCellLayer, engine::LayerLoader> {};
