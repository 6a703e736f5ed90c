// The older card cell.
#include "staff/StarCardCell.h"

#include <string>

#include "data/StarCardConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "staff/StarCard.h"
#include "staff/StarCardFace.h"

// Shows one star card on nodes that come from a layout. The layout reader first binds nodes and
// the button handler by name, onEnter then hides the selection frame, and setInfo fills the nodes
// in. Members stay null when the layout lacks their name, which is why several are tested before
// use.
StarCardCell* StarCardCell::create() { return engine::createAutoreleased<StarCardCell>(); }

void StarCardCell::onEnter() {
    TemplateWin::onEnter();
    if (m_face.choose) m_face.choose->setVisible(false);
}

engine::SEL_CCControlHandler StarCardCell::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_StarCardBack", cccontrol_selector(StarCardCell::on_btn_StarCardBack)}});
}

bool StarCardCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another target are refused, so only this cell's own nodes land in its
    // members.
    if (target != this) return false;
    // The shared face supplies its seven names and the cell adds two more to the same table.
    return BIND_MEMBERS(m_face.bind().add("img_CardType", m_type).add("lay_Black", m_black), memberName, node);
}

void StarCardCell::setInfo(StarCard* card) {
    if (!card) return;
    m_card = card;
    const int rank = card->rank;
    for (int i = 1; i <= kStarCount; ++i) {
        auto* star = m_face.stars ? dynamic_cast<engine::Sprite*>(m_face.stars->getChildByTag(i)) : nullptr;
        // The stars here show the rank, not the level: rank 3 lights stars 1 to 3 and darkens 4
        // and 5.
        GlobalDrawing::changeSpriteWithPlist(i <= rank ? "img_Star_Highlight.png" : "img_Star_Dark.png", star);
    }
    const StarCardConfig* row = card->config;
    if (m_face.name) m_face.name->setString(row ? row->name : std::string());
    if (m_face.luxury) m_face.luxury->setString(row ? row->attributeText(1) : std::string());
    // A card without a row leaves the portrait as it was.
    if (row) GlobalDrawing::changeSpriteWithPlist(row->skin, m_face.picture.get());
    GlobalDrawing::changeSpriteWithPlist(cardPictureOf("img_Card_Type_%d.png", rank), m_type.get());
    m_face.showSides(rank);
}

void StarCardCell::on_btn_StarCardBack(engine::Ref*, engine::ControlEvent) {}
