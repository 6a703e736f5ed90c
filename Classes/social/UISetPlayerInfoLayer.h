// The older profile page shown inside UISetPlayerInfoRootLayer: figures, phone, introduction and home town.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

class FromPicker;

// Read from "set_player_info.ccbi" (layout class "UISetPlayerInfoLayer"). The phone and introduction boxes
// lie over their labels, which hold the texts between edits; saving sends the labels' texts.
class UISetPlayerInfoLayer : public BaseWin, public engine::EditBoxDelegate {
public:
    static constexpr int kPhoneLength = 11;
    static constexpr int kIntroLength = 40;
    static constexpr const char* kNotOpenText = "未开放";
    // Where the boxes wait while the city picker covers the page.
    static constexpr float kOffScreenX = -10000;

    UISetPlayerInfoLayer();
    ~UISetPlayerInfoLayer() override;
    static UISetPlayerInfoLayer* create();
    bool init() override;
    // Makes the two boxes once and shows the own player's record.
    void onEnter() override;

    // Moves both boxes off screen and opens the city picker over the page.
    void onCityBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Sends the introduction, city, province and phone ("updateSignText").
    void onSaveBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onReplaceIconBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUploadPictureBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSetPhotoBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Opens the VIP window beside the frame and closes the frame.
    void onVipBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    // "CHOOSE_CITY" (object: the chosen city, or the province when it has none) and "CHOOSE_CITY_CANCEL"
    // from this page's picker: the boxes come back; a choice also sets the address.
    void onCityChosen(engine::Ref* object);
    void onCityCancelled(engine::Ref* object);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::EditBox* phoneBox() const { return m_phoneBox; }
    engine::EditBox* introBox() const { return m_introBox; }
    engine::Sprite* vipBadge() const { return m_vip.get(); }
    engine::Sprite* sexFlag() const { return m_sex.get(); }
    engine::ProgressTimer* bar(int n) const { return m_timers[static_cast<std::size_t>(n)].get(); }
    const std::string& province() const { return m_province; }
    const std::string& city() const { return m_city; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The three bars, in the order of their timers.
    enum Bar { kHotBar, kExpBar, kMpBar };

private:
    void makeBoxes();
    void showRecord();
    void setBar(Bar bar, int value, int whole);
    void showAddress();
    // Moves the boxes off screen (false) or back where they were (true).
    void placeBoxes(bool onScreen);
    void closePicker();
    engine::LabelTTF* labelOf(engine::EditBox* box) const;

    engine::RefPtr<engine::Sprite> m_head, m_sex, m_vip;
    engine::RefPtr<engine::LabelTTF> m_name, m_level, m_address, m_coins, m_cash, m_hot, m_exp, m_mp, m_partyPoint,
        m_charm, m_popularity, m_phone, m_intro;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_barPictures;
    std::array<engine::RefPtr<engine::ProgressTimer>, 3> m_timers;
    engine::EditBox* m_phoneBox = nullptr;  // children of the page
    engine::EditBox* m_introBox = nullptr;
    engine::Point m_phoneAt, m_introAt;
    engine::RefPtr<FromPicker> m_picker;  // this page's open city picker
    std::string m_province, m_city;
    MemberBindings m_bindings;
};

class UISetPlayerInfoLayerLoader
    : public engine::ClassLoader<UISetPlayerInfoLayerLoader, UISetPlayerInfoLayer, engine::LayerLoader> {};
