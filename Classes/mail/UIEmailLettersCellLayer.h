// One letter row of the newer mailbox: a friend request, a gift or a request for an item.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/LetterRow.h"

// Read from "email_letters.ccbi" (layout class "UIEmailLettersCellLayer"); holds the letter it shows.
class UIEmailLettersCellLayer : public LetterRow {
public:
    static constexpr const char* kLayoutFile = "email_letters.ccbi";
    static constexpr const char* kClassName = "UIEmailLettersCellLayer";

    static UIEmailLettersCellLayer* create();
    UIEmailLettersCellLayer();

    void setInfo(int index, NeighborRequest* letter);

    engine::Sprite* getItemIcon() const { return m_itemIcon.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    std::array<std::string, 3> look(int state) const override;

    engine::RefPtr<engine::Sprite> m_itemIcon, m_itemFrame;
};

class UIEmailLettersCellLayerLoader
    : public engine::ClassLoader<UIEmailLettersCellLayerLoader, UIEmailLettersCellLayer, engine::LayerLoader> {};
