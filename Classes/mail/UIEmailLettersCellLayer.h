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

    engine::Sprite* getItemIcon() const { return m_itemIcon.get(); }

private:
    void addMembers(MemberBindings& members) override;
    // The sender's head and the item's icon with its frame.
    void showLetter(const NeighborRequest& letter) override;

    engine::RefPtr<engine::Sprite> m_itemIcon, m_itemFrame;
};

class UIEmailLettersCellLayerLoader
    : public engine::ClassLoader<UIEmailLettersCellLayerLoader, UIEmailLettersCellLayer, engine::LayerLoader> {};
