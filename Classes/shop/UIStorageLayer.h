// The newer storage window: the stored furniture, one icon per code with its count, to use or sell ("cangku.ccbi").
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class UIStorageItemIconLayer;
namespace engine {
class ScrollView;
}

// Read from "cangku.ccbi" (class "UIStorageLayer") by the second-generation decoration bars onto the club
// scene; registers in the hub from construction until it is destroyed. On entering it shows the decoration
// tracker's stored records, one icon (UIStorageItemIconLayer) per code in the order the codes first occur,
// two to a row with three rows in view. Using a piece books its luxury in the decoration bar and closes the
// window; selling one counts its code down, the last piece taking its icon away and moving the later ones
// up. Claims and swallows every touch at priority 1. Main thread only.
class UIStorageLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cangku.ccbi";
    static constexpr const char* kClassName = "UIStorageLayer";
    static constexpr int kColumns = 2;
    static constexpr int kTouchPriority = 1;

    UIStorageLayer();
    ~UIStorageLayer() override;
    static UIStorageLayer* create();
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Builds the icons of the stored records.
    void createHouseholdCell();
    // 1 plus the stored records whose code differs from the first one's; 0 with none stored.
    int getCountByType() const;
    // Lays the icons out again, from the top, after one went.
    void resetCellPosition();
    // Removes every child of the view's container, the last first.
    void releaseCell();
    // The count the window holds for a code; 0 for one it does not show.
    int countOf(const std::string& code) const;

    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getView() const { return m_view.get(); }
    engine::Array* getIcons() const { return m_icons.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // An icon's use or sale is done: a use closes the window, a sale counts its code down.
    void iconDone(UIStorageItemIconLayer* icon, bool sold, int luxury);
    void close();

    engine::RefPtr<engine::ScrollView> m_view;  // "view"
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<engine::Dictionary> m_counts;  // code to its count, "%d"
    engine::RefPtr<engine::Array> m_icons;
    int m_stored = 0;
    float m_cellWidth = 0, m_cellHeight = 0;
    float m_contentHeight = 0;
    bool m_closed = false;
};

class UIStorageLayerLoader : public engine::ClassLoader<UIStorageLayerLoader, UIStorageLayer, engine::LayerLoader> {};
