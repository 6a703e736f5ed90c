// The mall's list page of tabs 2, 4 and 5: items of one type or the outfits, two to a row, four cells per 0.05 s ("shangcheng_dj.ccbi").
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/ShownRows.h"

namespace engine {
class ScrollView;
}

// Read from "shangcheng_dj.ccbi" (class "UIMallDJLayer") into the mall. List kinds: 2 the items of item
// type 1, 4 the outfits, 5 the items of item type 0 (on-sale rows, as the configuration gives them); any
// other kind shows an empty page. Item cells are UIMallItemLayer, outfit cells UIFashionItemLayer, 5 to
// the right in the same grid; only the cells near the view are built, the others as they scroll in. Takes
// no touches of its own. Main thread only.
class UIMallDJLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangcheng_dj.ccbi";
    static constexpr const char* kClassName = "UIMallDJLayer";
    static constexpr int kBatch = 4;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kContentWidth = 800;
    static constexpr float kOutfitShift = 5;

    static UIMallDJLayer* create();

    using engine::Layer::init;
    // Chooses the list, runs one fill step at once and the next ones every 0.05 s.
    void init(int kind);
    // One fill step: up to four more cells; the last step stops the timer.
    void addScrollItems();

    int getKind() const { return m_kind; }
    int getCount() const { return m_count; }
    int getNextIndex() const { return m_next; }
    bool isFilling() const;
    engine::Array* getGoods() const { return m_goods.get(); }
    engine::ScrollView* getScrollView() const { return m_view.get(); }
    engine::Node* getContainer() const { return m_container.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* makeCell(int i, const engine::Point& at);
    void fillStep(float dt);

    engine::RefPtr<engine::ScrollView> m_view;  // "djScrollView"
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<engine::Array> m_goods;
    int m_kind = 0;
    int m_count = 0;
    int m_next = 0;
    int m_batch = 0;
    ShownRows m_cells;
};

class UIMallDJLayerLoader : public engine::ClassLoader<UIMallDJLayerLoader, UIMallDJLayer, engine::LayerLoader> {};
