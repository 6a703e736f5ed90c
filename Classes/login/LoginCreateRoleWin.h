// The character creation window; opened after the login of an account without a character.
#pragma once

#include "engine/core/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "login/Gender.h"
#include "shell/hub/NamedEditBoxes.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class LoginChooseRoleCell;

// Built from "frm_LoginCreateCharacter.ccbi" (layout class "LoginCreateCharacterLayer"): a vertical carousel
// of sixteen heads of the chosen sex, a name box and the button that sends "setInfo".
class LoginCreateRoleWin : public TemplateWin,
                           public engine::AnimationManagerDelegate,
                           public engine::EditBoxDelegate,
                           public NamedEditBoxes {
public:
    static constexpr const char* kLayoutFile = "frm_LoginCreateCharacter.ccbi";
    static constexpr const char* kClassName = "LoginCreateCharacterLayer";
    static constexpr int kHeadCount = 16;

    LoginCreateRoleWin();
    ~LoginCreateRoleWin() override;
    static LoginCreateRoleWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    bool init() override;
    void onExit() override;
    // The window takes every touch none of its controls takes.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void initRoleView(Gender sex);
    void set_Cell_Scale_Depth(LoginChooseRoleCell* cell, int count);
    void move_callback(float dt);
    void setInfoError(engine::Ref* object);
    void initEditBox();

    void on_btn_EnterGame(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Man(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Woman(engine::Ref* sender, engine::ControlEvent event);

    // "lab_NameInput": the name box.
    engine::EditBox* editBoxNamed(std::string_view labelName) const override;

    Gender getSex() const { return m_sex; }
    int getIndex() const { return m_index; }
    int getStep() const { return m_step; }
    bool isSettling() const { return m_settling; }
    int getCentreY() const { return m_centreY; }
    engine::Array* getCells() const { return m_cells.get(); }
    engine::EditBox* getNameBox() const { return m_nameBox.get(); }

private:
    LoginChooseRoleCell* cellAt(unsigned index) const;

    Gender m_sex = GenderMan;
    engine::RefPtr<engine::Array> m_cells;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::EditBox> m_nameBox;
    engine::Point m_downPoint, m_movePoint, m_upPoint;
    float m_dragDelta = 0;
    bool m_dragging = false;
    bool m_settling = false;
    int m_step = 0;
    int m_spacing = 0;
    int m_index = 0;
    int m_centreY = 0, m_lowerY = 0, m_upperY = 0;
    engine::RefPtr<engine::Node> m_headLayer;      // "lay_HeadPicChoose"
    engine::RefPtr<engine::Sprite> m_manBack;      // "img_ManBack"
    engine::RefPtr<engine::Sprite> m_womanBack;    // "img_WomanBack"
    engine::RefPtr<engine::LabelTTF> m_nameLabel;  // "lab_NameInput"
};

class LoginCreateRoleWinLoader
    : public engine::ClassLoader<LoginCreateRoleWinLoader, LoginCreateRoleWin, engine::LayerLoader> {};
