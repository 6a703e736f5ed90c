// The star card's detail tip: attributes, level-up, quality rise and break; opened from a live star-card window's card.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class Layer;
class LayerColor;
class Sprite;
}  // namespace engine

class StarCard;

// Read from "tips_StarCard.ccbi" (layout class "TipsStarCardLayer"). It sends nothing itself: each
// confirm button opens a box whose OK calls StarCardLogic with the card's code and closes the tip; the
// star-card window hears the outcome from the logic's notifications. Modal: one targeted handler at
// priority 1 claims every touch, and a tap ending outside the background closes the tip once it shows
// a card.
class StarCardTips : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_StarCard.ccbi";
    static constexpr const char* kClassName = "TipsStarCardLayer";
    static constexpr const char* kLevelUpOk = "msgcommand_starcard_levelup_callback";
    static constexpr const char* kTypeUpOk = "msgcommand_starcard_typeup_callback";
    static constexpr const char* kCoinsTypeUpOk = "msgcommand_starcard_coinstypeup_callback";
    static constexpr const char* kBreakOk = "starcard_break_callback";
    enum Page { kDescription = 1, kLevelUp = 2, kTypeUp = 3 };

    StarCardTips();  // observes the four confirmations
    ~StarCardTips() override;
    static StarCardTips* create();

    void onEnter() override;  // lays the dim layer under the tip
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the card on page 1. A card that is missing, or has no configuration row, is logged as
    // "没有找到卡牌!" and shows nothing.
    void setSelectCard(StarCard* card);
    // Shows page 1, 2 or 3, then the attribute table.
    void setType(int page);

    // Closes the tip. May release this.
    void btn_btn_Close(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_LevelUp(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_LevelupOK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_TypeupOK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CoinsTypeupOK(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Break(engine::Ref* sender, engine::ControlEvent event);
    // The confirmations' OK, each given the card's code as text; each closes the tip. May release this.
    void callback_levelUp(engine::Ref* code);
    void callback_typeUp(engine::Ref* code);
    void callback_CoinsTypeUp(engine::Ref* code);
    void callback_break(engine::Ref* code);

    // One row of the attribute table: 1 the name, 2 the current value, 3 the increase to the next level.
    using AttributeRow = std::map<int, std::string>;
    const std::vector<AttributeRow>& getAttributeRows() const { return m_rows; }
    int getPage() const { return m_page; }
    StarCard* getSelectCard() const { return m_card.get(); }
    engine::LayerColor* getDimLayer() const { return m_dim.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getQualityBadge() const { return m_quality.get(); }
    engine::Layer* getAttributeLayer() const { return m_attr.get(); }
    engine::Layer* getDescriptionLayer() const { return m_descriptionPage.get(); }
    engine::LabelTTF* getDescriptionLabel() const { return m_description.get(); }
    engine::ControlButton* getLevelUpButton() const { return m_levelUp.get(); }
    engine::Layer* getLevelUpLayer() const { return m_levelUpPage.get(); }
    engine::LabelTTF* getStarValueLabel() const { return m_starValue.get(); }
    engine::ControlButton* getLevelUpOkButton() const { return m_levelUpOk.get(); }
    engine::Layer* getTypeUpLayer() const { return m_typeUpPage.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::ControlButton* getTypeUpOkButton() const { return m_typeUpOk.get(); }
    engine::ControlButton* getCoinsTypeUpOkButton() const { return m_coinsTypeUpOk.get(); }
    engine::Sprite* getBackground() const { return m_background.get(); }

protected:
    // Removes the dim layer and tells the collection window the tip goes.
    void closing() override;

private:
    void setCardBaseInfo();
    void setCardDescription();
    void setCardLevelUpInfo();
    void setCardTypeUpInfo();
    void setCardAttrInfo();
    void setCardAttribute();
    // The three material slots of a page from a list of {"code", "num"}.
    void showMaterials(engine::Layer* page, const engine::Array* materials);
    void CreateBlackLayer();
    // Opens a confirmation whose OK posts okName with the card's code.
    void confirm(const std::string& text, const char* okName, bool coloured);

    engine::RefPtr<engine::Layer> m_title;                  // "lay_Title": level stars tagged 1 to 5
    engine::RefPtr<engine::LabelTTF> m_name;                // "lab_Name"
    engine::RefPtr<engine::Sprite> m_quality;               // "img_Quality"
    engine::RefPtr<engine::Layer> m_attr;                   // "lay_Attr": labels tagged 11-16, 21-26, 31-36
    engine::RefPtr<engine::Layer> m_descriptionPage;        // "lay_Description"
    engine::RefPtr<engine::LabelTTF> m_description;         // "lab_Description"
    engine::RefPtr<engine::ControlButton> m_levelUp;        // "btn_LevelUp"
    engine::RefPtr<engine::Layer> m_levelUpPage;            // "lay_LevelUp": labels tagged 11-13, 21-23
    engine::RefPtr<engine::LabelTTF> m_starValue;           // "lab_StarValue"
    engine::RefPtr<engine::ControlButton> m_levelUpOk;      // "btn_LevelupOK"
    engine::RefPtr<engine::Layer> m_typeUpPage;             // "lay_TypeUp": labels tagged 11-13, 21-23
    engine::RefPtr<engine::LabelTTF> m_coins;               // "lab_CoinsCount"
    engine::RefPtr<engine::ControlButton> m_typeUpOk;       // "btn_TypeupOK"
    engine::RefPtr<engine::ControlButton> m_coinsTypeUpOk;  // "btn_CoinsTypeupOK"
    engine::RefPtr<engine::Sprite> m_background;            // "img_TipsBackground"

    bool m_attributesShown = false;
    // Held: the collection may replace the card while the tip still shows it.
    engine::RefPtr<StarCard> m_card;
    std::vector<AttributeRow> m_rows;
    int m_page = kDescription;
    engine::RefPtr<engine::LayerColor> m_dim;
};

class StarCardTipsLoader : public engine::ClassLoader<StarCardTipsLoader, StarCardTips, engine::LayerLoader> {};
