// The older party room's member list: one row per guest, four rows a view, the first at the top.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class ScrollView;
class Sprite;
}  // namespace engine
class UIDelegate;

class UIMemberLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "paidui_mem.ccbi";
    static constexpr const char* kClassName = "UIMemberLayer";

    static UIMemberLayer* create();
    UIMemberLayer();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    virtual UIDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(UIDelegate* delegate) { m_delegate = delegate; }

    // Rebuilds every row from the PartyPlayerObject array.
    void setMemberList(engine::Array* players);
    void onCloseButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::ScrollView* scrollView() const { return m_scroll.get(); }
    engine::Sprite* backGround() const { return m_back.get(); }
    engine::Node* rows() const;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    engine::RefPtr<engine::Sprite> m_back;
    UIDelegate* m_delegate = nullptr;  // not owned
};

class UIMemberLayerLoader : public engine::ClassLoader<UIMemberLayerLoader, UIMemberLayer, engine::LayerLoader> {};
