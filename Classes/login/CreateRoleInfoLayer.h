// The older role info form: nickname, phone, birthday and region; built beside the live road, opened by nothing on it.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/BirthdayPicker.h"

namespace engine {
class ControlButton;
class Dictionary;
class Scene;
class Sprite;
}  // namespace engine

// Read from "rwxx.ccbi" (layout class "CreateRoleInfoLayer"). Each value lives in the label over its box
// between edits, so a field left untouched sends the label's first text. The region comes from the city
// picker's "CHOOSE_CITY" (read with the picker's province wheel) or from setFrom.
class CreateRoleInfoLayer : public BaseWin,
                            public engine::NodeLoaderListener,
                            public engine::EditBoxDelegate,
                            public BirthdayPickerOwner {
public:
    static constexpr const char* kLayoutFile = "rwxx.ccbi";
    static constexpr const char* kClassName = "CreateRoleInfoLayer";
    static constexpr int kNicknameBox = 201;
    static constexpr int kPhoneBox = 202;
    static constexpr int kNicknameLabel = 20101;
    static constexpr int kPhoneLabel = 20201;
    static constexpr int kRegionLabel = 401;
    static constexpr int kBirthdayLabel = 402;

    CreateRoleInfoLayer();
    ~CreateRoleInfoLayer() override;
    static CreateRoleInfoLayer* create();
    static engine::Scene* scene();
    bool init() override;

    // The birthday picker's answer: removes the picker, writes the date into the birthday field and
    // turns the form's inputs on again.
    void setBirthday(const std::string& text, engine::Node* picker) override;
    // The picker was closed without an answer: removes it and turns the inputs on again.
    void closePicker(engine::Node* picker) override;
    void setFrom(const std::string& city, const std::string& province, engine::Node* picker);
    void setSex(bool male);

    void onDone(engine::Ref* sender, engine::ControlEvent event);
    void onSelectFrom(engine::Ref* sender, engine::ControlEvent event);
    void onSelectBirthday(engine::Ref* sender, engine::ControlEvent event);
    void onBack(engine::Ref* sender, engine::ControlEvent event);
    void onCityChosen(engine::Ref* object);
    void onCityCancelled(engine::Ref* object);

    // What "onDone" sends, or null when a field is missing.
    engine::Dictionary* payload() const;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void inputsOff();
    void inputsOn();
    void makeBox(int tag);
    engine::Node* picker() const;
    std::string labelText(int tag) const;

    engine::RefPtr<engine::Sprite> m_sex;
    engine::RefPtr<engine::Sprite> m_nickName;
    engine::RefPtr<engine::Sprite> m_tel;
    engine::RefPtr<engine::ControlButton> m_from;
    engine::RefPtr<engine::ControlButton> m_birthday;
    std::string m_province;
    std::string m_city;
    bool m_male = true;
};

class CreateRoleInfoLayerLoader
    : public engine::ClassLoader<CreateRoleInfoLayerLoader, CreateRoleInfoLayer, engine::LayerLoader> {};
