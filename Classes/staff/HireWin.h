// The hire window: five staff posts in the shared frame; opened from the feature menu's hire button and the secretary.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Layer;
class Sprite;
}  // namespace engine

// Read from "frm_Hire.ccbi" (layout class "HireLayer"). Its content layer "lay_Content" holds one card
// per post, tagged with the post number: tag 1 the employee's head, tag 2 a layer with the time left
// (label 1) and the luxury (label 2), tag 3 a layer with the name (label 1), tag 1000 the pointing arrow.
// An empty post opens the hire picker in the same frame; a filled one asks to dismiss its employee.
class HireWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_Hire.ccbi";
    static constexpr const char* kClassName = "HireLayer";
    static constexpr int kHelpPage = 5;
    static constexpr float kRefreshSeconds = 0.5f;
    // The dismissal box: its answer and its text around the employee's name.
    static constexpr const char* kFireNotification = "hire_fire_callback";
    static constexpr const char* kFireFormat =
        "老板～您真的要解雇我吗？我还可以做得更好～再给我一次机会吧好吗？\n是否解雇好友（明星）%s";
    // The parts of a post's card.
    static constexpr int kHeadTag = 1;
    static constexpr int kInfoTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kTimeLabelTag = 1;
    static constexpr int kLuxuryLabelTag = 2;
    static constexpr int kNameLabelTag = 1;
    static constexpr int kArrowTag = 1000;

    HireWin();
    ~HireWin() override;
    static HireWin* create();

    void onEnter() override;
    void onExit() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // A task's goal key: "emp01".."emp05" preselect that post, "empall" every post; any key turns the
    // arrows on, which the next refresh places over the empty preselected cards.
    void setSelect(const std::string& key);
    // Every card from the staff table, then the arrows.
    void initData();
    // The 0.5 s refresh: empty cards again, the time left of filled ones, then the arrows.
    void updateData(float dt);
    // One card from its post's record (null: empty).
    void setItemData(int post, const engine::Dictionary* record);
    void initArrow();
    // An empty post opens the picker; a filled one asks to dismiss.
    void clickButton(int post);
    void open_subWin();
    // The confirmed dismissal of the post's record.
    void fire_callback(engine::Ref* record);

    void on_btn_AddDJ(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_AddWiner(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_AddWaiter(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_AddSecurity(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_AddDancer(engine::Ref* sender, engine::ControlEvent event);

    // The card of a post, or null.
    engine::Sprite* cardOf(int post) const;
    bool isArrowMode() const { return m_arrowMode; }

private:
    void pressPost(int post);

    engine::RefPtr<engine::Layer> m_content;  // "lay_Content"
    int m_selected = 0;
    bool m_arrowMode = false;
    int m_preselected = -1;
};

class HireWinLoader : public engine::ClassLoader<HireWinLoader, HireWin, engine::LayerLoader> {};
