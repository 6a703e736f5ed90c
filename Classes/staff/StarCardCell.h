// The older card cell (frame, badge, portrait, name, luxury, stars); built beside the live road, used by nothing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"
#include "staff/StarCardFace.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class StarCard;

// Read from "StarCard_Cell.ccbi" (layout class "StarCardCell"). Its card back is a button that does
// nothing; it takes the touches of a plain template window.
class StarCardCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "StarCard_Cell.ccbi";
    static constexpr const char* kClassName = "StarCardCell";
    static constexpr int kStarCount = 5;

    static StarCardCell* create();
    void onEnter() override;  // hides the selection frame

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the card; null shows nothing new.
    void setInfo(StarCard* card);
    void on_btn_StarCardBack(engine::Ref* sender, engine::ControlEvent event);

    StarCard* getCard() const { return m_card.get(); }
    engine::Layer* getStarsLayer() const { return m_face.stars.get(); }
    engine::Scale9Sprite* getChooseMark() const { return m_face.choose.get(); }
    engine::Sprite* getFront() const { return m_face.front.get(); }
    engine::ControlButton* getBackButton() const { return m_face.back.get(); }
    engine::Sprite* getTypeBadge() const { return m_type.get(); }
    engine::LabelTTF* getNameLabel() const { return m_face.name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_face.luxury.get(); }
    engine::Sprite* getPicture() const { return m_face.picture.get(); }

private:
    StarCardFace m_face;
    engine::RefPtr<engine::Sprite> m_type;       // "img_CardType"
    engine::RefPtr<engine::LayerColor> m_black;  // "lay_Black": bound only
    engine::RefPtr<StarCard> m_card;
};

class StarCardCellLoader : public engine::ClassLoader<StarCardCellLoader, StarCardCell, engine::LayerLoader> {};
