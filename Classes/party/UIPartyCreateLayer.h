// The newer party creation form: name, password, style, theme, duration, guests, city, and the cost in coins.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "party/PartyCreateWin.h"
#include "party/PartyForm.h"
#include "party/PartyNotifications.h"

// Read from "paidui_create.ccbi" (layout class "UIPartyCreateLayer"), the party window's content (tag 100).
// Guests run from 2 to trunc((C + R) / 1.9) of the club's C x R tiles; the cost is trunc(C x R x 400 / 1000)
// x 1000 for an hour, in proportion to the duration. The "pswButton" title shows the password masked.
class UIPartyCreateLayer : public PartyCreateWin, public PartyForm {
public:
    static constexpr const char* kClassName = "UIPartyCreateLayer";
    static constexpr const char* kCloseNotification = PartyNotifications::kWidgetClose;
    static constexpr int kStyleTag = 111;
    static constexpr int kThemeTag = 121;
    static constexpr int kTimeTag = 131;
    static constexpr int kFewestGuests = 2;
    static constexpr int kNameLength = 10;
    static constexpr int kPasswordLength = 8;

    // Observes the city picker.
    UIPartyCreateLayer();
    ~UIPartyCreateLayer() override;
    static UIPartyCreateLayer* create();
    // One hour, two guests, the own city, style 1, theme 1, the guest limit of the club, the edit boxes.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    // Closes the pickers and restores the edit boxes.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setTime(int seconds) override;
    void setPeople(int count);
    void setFunds();
    void setStyle(const std::string& text) override;
    void setTheme(const std::string& text) override;
    void setStyleType(int type) override { m_styleType = type; }
    void setThemeType(int type) override { m_themeType = type; }
    void setCity(engine::Ref* city);
    void addExtendWidget() override;
    void removeWidget();

    // The highest guest limit and the cost of a club of columns x rows.
    static int mostGuests(int columns, int rows);
    static int costOf(int columns, int rows, int seconds);

    void onPartyStyleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onThemeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPartyTimeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNameButtonClicked(engine::Ref*, engine::ControlEvent) {}
    void onPswButtonClicked(engine::Ref*, engine::ControlEvent) {}
    void onDeletePepleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAddPepleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSelectCityClicked(engine::Ref* sender, engine::ControlEvent event);
    void onJoinPartyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBackBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    int getStyleType() const { return m_styleType; }
    int getTime() const { return m_seconds; }
    int getMostPeople() const { return m_mostPeople; }
    engine::ControlButton* getStartButton() const { return m_start.get(); }
    engine::ControlButton* getNameButton() const { return m_nameButton.get(); }
    engine::ControlButton* getPasswordButton() const { return m_pswButton.get(); }
    engine::LabelTTF* getLabel(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Opens the picker at the mark's place, or closes it when it was open.
    bool togglePicker(const char* file, const char* className, engine::NodeLoader* loader, int markTag, int tag);

    engine::RefPtr<engine::ControlButton> m_nameButton;  // "nameButton"
    engine::RefPtr<engine::ControlButton> m_pswButton;   // "pswButton"
    engine::RefPtr<engine::LabelTTF> m_style;            // "styleTTF"
    engine::RefPtr<engine::LabelTTF> m_theme;            // "themeTTF"
    engine::RefPtr<engine::LabelTTF> m_time;             // "partyTime"
    engine::RefPtr<engine::LabelTTF> m_peopleLabel;      // "partyPeople"
    engine::RefPtr<engine::LabelTTF> m_city;             // "city"
    std::string m_password;                              // what was typed; the button's title shows it masked
    int m_styleType = 1;
    int m_themeType = 1;
    int m_seconds = 3600;
    int m_mostPeople = kFewestGuests;
};

class UIPartyCreateLayerLoader
    : public engine::ClassLoader<UIPartyCreateLayerLoader, UIPartyCreateLayer, engine::LayerLoader> {};
