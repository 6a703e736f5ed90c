// One star card as a small card with its back as button; laid out by the hire picker and the star-card windows.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"
#include "staff/StarCard.h"
#include "staff/StarCardFace.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Read from "cell_HireStar.ccbi" (layout class "CellHireStarLayer"). In the hire picker a tap on the
// card back asks to hire the star; a card resting after a dismissal shows its countdown and takes no
// taps until the rest is over. Other windows that show the cell take over or switch off its button.
class HireStarCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_HireStar.ccbi";
    static constexpr const char* kClassName = "CellHireStarLayer";
    static constexpr int kStarCount = 5;
    static constexpr int kTouchPriority = 1;
    static constexpr const char* kHireNotification = "hire_select_star_callback";
    static constexpr const char* kHireFormat = "老板～确定要雇佣明星[%s]担当夜店%s吗?";

    static HireStarCell* create();
    void onEnter() override;
    // Targeted at priority 1, claiming every touch it is offered without swallowing it.
    void registerWithTouchDispatcher() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Fills the cell from the card; the card is what a hire names.
    void createStarCardItem(StarCard* card);
    // Shows or hides the card's face.
    void isShowCard(bool show);
    // The rest display: resting with an end (server seconds) still ahead shows the countdown and stops
    // taps; anything else ends it.
    void isRest(bool resting, std::int64_t restEnd);
    bool getRest() const { return m_resting; }
    // Renews the countdown; at 0 the rest ends.
    void updataRestTime();

    // Touch down notes where the list stood, touch up inside asks to hire unless the list was dragged.
    void on_btn_StarCardBack(engine::Ref* sender, engine::ControlEvent event);

    StarCard* getSourceCard() const { return m_source.get(); }
    const StarCard& getCardCopy() const { return m_copy; }
    engine::Layer* getStarsLayer() const { return m_face.stars.get(); }
    engine::Scale9Sprite* getChooseMark() const { return m_face.choose.get(); }
    engine::Sprite* getFront() const { return m_face.front.get(); }
    engine::ControlButton* getBackButton() const { return m_face.back.get(); }
    engine::LabelTTF* getNameLabel() const { return m_face.name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_face.luxury.get(); }
    engine::Sprite* getPicture() const { return m_face.picture.get(); }
    engine::Scale9Sprite* getMask() const { return m_mask.get(); }
    engine::LabelTTF* getRestTitle() const { return m_restTitle.get(); }
    engine::LabelTTF* getRestLabel() const { return m_restLabel.get(); }

private:
    StarCardFace m_face;
    engine::RefPtr<engine::Scale9Sprite> m_mask;   // "img_HasNoCardMask"
    engine::RefPtr<engine::LabelTTF> m_restTitle;  // "lab_CDTitle"
    engine::RefPtr<engine::LabelTTF> m_restLabel;  // "lab_CD"
    // Held: the collection may replace its card while the cell still shows it.
    engine::RefPtr<StarCard> m_source;
    StarCard m_copy;
    bool m_resting = false;
    std::int64_t m_restEnd = 0;
};

class HireStarCellLoader : public engine::ClassLoader<HireStarCellLoader, HireStarCell, engine::LayerLoader> {};
