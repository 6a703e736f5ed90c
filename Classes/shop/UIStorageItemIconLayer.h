// One furniture code of the newer storage window: name, picture, count, and its use and sell buttons ("stroge_item_icon.ccbi").
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class Building;
class ItemObject;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "stroge_item_icon.ccbi" (class "UIStorageItemIconLayer") into the storage window's view, or
// from "cangkuscrollview.ccbi" into a storage table's rows. A press counts only while the pressed button
// shows in the view. Use takes the first stored piece of the code out (a covering replaces the club's; a
// piece of furniture comes to the door), sell sells it where it lies; either way the piece leaves the
// decoration tracker's stored list and the holder hears of it (the luxury of a used piece with it).
class UIStorageItemIconLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "stroge_item_icon.ccbi";
    static constexpr const char* kClassName = "UIStorageItemIconLayer";

    // What the holder hears after a use (sold false, the used piece's luxury) or a sale (sold true).
    using Done = std::function<void(UIStorageItemIconLayer* icon, bool sold, int luxury)>;

    static UIStorageItemIconLayer* create();
    bool init() override;

    void setIconInfo(Building* record);
    void setCountLabel(int count);
    void setDone(Done done) { m_done = std::move(done); }
    // The first stored piece of the icon's code becomes the current one; none when no piece is left.
    void setCurrentBuilding();
    // The current piece leaves the stored list: from the end, the first entry of its server id, or for an
    // unsaved piece the first unsaved entry of its client id.
    void removeIconDateWithCCArray();
    // A node for the current piece: at the door with its record (saved), or a new purchase node of its
    // row after the tracker's purchase node of its client id is dropped (bought in this decoration).
    ItemObject* createItemObject(int flag);

    void onUseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSaleButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    const std::string& getCode() const { return m_code; }
    Building* getCurrentBuilding() const { return m_current.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getTextLabel() const { return m_text.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    bool shown(engine::Ref* sender) const;

    std::string m_code;
    engine::RefPtr<Building> m_current;
    Done m_done;
    engine::RefPtr<engine::LabelTTF> m_name;   // "m_NameLabel"
    engine::RefPtr<engine::Sprite> m_icon;     // "m_IconSprite"
    engine::RefPtr<engine::LabelTTF> m_count;  // "m_CountLabel"
    engine::RefPtr<engine::LabelTTF> m_text;   // "m_pTextLabel"
};

class UIStorageItemIconLayerLoader
    : public engine::ClassLoader<UIStorageItemIconLayerLoader, UIStorageItemIconLayer, engine::LayerLoader> {};
