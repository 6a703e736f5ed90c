// One outfit cell of the dress-up window: name, picture, the chosen mark and the lock of an outfit not owned.
#pragma once

#include "data/FashionConfig.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class UIDressUpLayer;

// Read from "zbwuping.ccbi" (class "UIDressUpCellLayer") into the dress-up window's list. Main thread only.
class UIDressUpCellLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "zbwuping.ccbi";
    static constexpr const char* kClassName = "UIDressUpCellLayer";

    static UIDressUpCellLayer* create();
    bool init() override;
    // Targeted at priority 2, swallowing.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The window is not retained: it holds this cell.
    void setInfo(FashionConfig* row, UIDressUpLayer* window);
    // The window chooses this outfit and shows it.
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    FashionConfig* getRow() const { return m_row.get(); }
    engine::Sprite* getSelectedMark() const { return m_selected.get(); }
    engine::Sprite* getLock() const { return m_lock.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<FashionConfig> m_row;
    UIDressUpLayer* m_window = nullptr;
    engine::RefPtr<engine::LabelTTF> m_name;         // "m_nameLabel"
    engine::RefPtr<engine::Sprite> m_icon;           // "m_iconSprite"
    engine::RefPtr<engine::Sprite> m_selected;       // "m_selectedSprite"
    engine::RefPtr<engine::Sprite> m_lock;           // "m_lockSprite"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
};

class UIDressUpCellLayerLoader
    : public engine::ClassLoader<UIDressUpCellLayerLoader, UIDressUpCellLayer, engine::LayerLoader> {};
