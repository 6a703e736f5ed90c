// The older card cell.
#include "staff/StarCardCell.h"

#include <cstdio>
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

namespace {

std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

}  // namespace

StarCardCell* StarCardCell::create() { return engine::createAutoreleased<StarCardCell>(); }

void StarCardCell::onEnter() {
    TemplateWin::onEnter();
    if (m_choose) m_choose->setVisible(false);
}

engine::SEL_CCControlHandler StarCardCell::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_StarCardBack", cccontrol_selector(StarCardCell::on_btn_StarCardBack)}});
}

bool StarCardCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Item", m_stars)
                            .add("img_ItemChoose", m_choose)
                            .add("img_StarCardFront", m_front)
                            .add("btn_StarCardBack", m_back)
                            .add("img_CardType", m_type)
                            .add("lab_StarName", m_name)
                            .add("lab_StarLuxurious", m_luxury)
                            .add("img_StarPerson", m_picture)
                            .add("lay_Black", m_black),
                        memberName, node);
}

void StarCardCell::setInfo(StarCard* card) {
    if (!card) return;
    m_card = card;
    const int rank = card->rank;
    for (int i = 1; i <= kStarCount; ++i) {
        auto* star = m_stars ? dynamic_cast<engine::Sprite*>(m_stars->getChildByTag(i)) : nullptr;
        GlobalDrawing::changeSpriteWithPlist(i <= rank ? "img_Star_Highlight.png" : "img_Star_Dark.png", star);
    }
    const StarCardConfig* row = card->config;
    if (m_name) m_name->setString(row ? row->name : std::string());
    if (m_luxury) m_luxury->setString(row ? row->attributeText(1) : std::string());
    if (row) GlobalDrawing::changeSpriteWithPlist(row->skin, m_picture.get());
    GlobalDrawing::changeSpriteWithPlist(numbered("img_Card_Type_%d.png", rank), m_type.get());
    GlobalDrawing::changeSpriteWithPlist(numbered("img_Card_Front_%d.png", rank), m_front.get());
    const std::string back = numbered("img_Card_Back_%d.png", rank);
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        GlobalDrawing::changeButtonWithPlist(back, m_back.get(), static_cast<int>(state));
}

void StarCardCell::on_btn_StarCardBack(engine::Ref*, engine::ControlEvent) {}
