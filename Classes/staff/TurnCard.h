// The draw window's flip card: a star-card face and a back, turned by an orbit camera; laid out by the live draw.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class FiniteTimeAction;
class LabelTTF;
class Layer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ShowItem;

// Read from "cell_StarCard.ccbi" (layout class "StarCardLayer"). A turn is two half-turns of d/2 each:
// the side going away orbits out of sight and hides, the side coming up waits, shows and orbits in, so
// both end together after d. Its own targeted handler at priority 0 swallows the touches it claims (on
// the card's frame), ahead of the draw window.
class TurnCard : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_StarCard.ccbi";
    static constexpr const char* kClassName = "StarCardLayer";
    static constexpr int kTouchPriority = 0;
    // Tag of the half-turn running on the face or the back.
    static constexpr int kTurnTag = 7001;

    static TurnCard* create();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The back shows that frame of the sprite-frame cache; then initData.
    void initCard(const std::string& backName, float duration);
    // Builds the two half-turns of a turn lasting duration seconds.
    void initData(float duration);
    // The face shows the record: picture, frame and front of its rank, value and name.
    void SetInCard(ShowItem* item);
    // Turns the face up, or down (the highlight goes first).
    void openCard();
    void closeCard();
    // A turn has ended.
    void flipOver();
    // Face up (true) or back up, at once.
    void showIn(bool faceUp);
    void setEnable(bool enabled) { m_enabled = enabled; }
    void setSelectedBg(bool shown);
    bool getFliping() const { return m_turning; }
    ShowItem* getData() const { return m_item.get(); }
    // The touch lies in a rectangle of the face's size centred on the card.
    bool containTouchPoint(engine::Touch* touch) const;
    // The size of the card's frame.
    engine::Size getSize() const;

    engine::Layer* getFace() const { return m_face.get(); }
    engine::Layer* getBack() const { return m_back.get(); }
    engine::Sprite* getFrame() const { return m_frame.get(); }
    engine::Sprite* getPicture() const { return m_picture.get(); }
    engine::Sprite* getFront() const { return m_front.get(); }
    engine::Scale9Sprite* getChooseMark() const { return m_choose.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getValueLabel() const { return m_value.get(); }

private:
    // Runs a copy of the half-turn on the side, after stopping the one it runs, so a turn started
    // while another runs never shares an action between the two sides.
    void turn(engine::Node* side, engine::FiniteTimeAction* halfTurn);

    engine::RefPtr<engine::Layer> m_face;           // "lay_Item"
    engine::RefPtr<engine::Sprite> m_frame;         // "img_StarCardBack": frame by rank, the touch area
    engine::RefPtr<engine::Sprite> m_picture;       // "img_StarPerson"
    engine::RefPtr<engine::Sprite> m_front;         // "img_StarCardFront"
    engine::RefPtr<engine::Scale9Sprite> m_choose;  // "img_ItemChoose"
    engine::RefPtr<engine::LabelTTF> m_name;        // "lab_StarName"
    engine::RefPtr<engine::LabelTTF> m_value;       // "lab_StarLuxurious"
    engine::RefPtr<engine::Layer> m_back;           // "lay_Back"
    engine::RefPtr<engine::Sprite> m_backPicture;   // "img_Back"

    bool m_enabled = true;
    bool m_turning = false;
    engine::RefPtr<engine::FiniteTimeAction> m_turnUp;
    engine::RefPtr<engine::FiniteTimeAction> m_turnDown;
    // Held: the draw result that owns the record may go before the card.
    engine::RefPtr<ShowItem> m_item;
};

class TurnCardLoader : public engine::ClassLoader<TurnCardLoader, TurnCard, engine::LayerLoader> {};
