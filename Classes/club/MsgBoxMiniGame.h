// The drive-away game's result box: outcome, today's drive-offs, experience and coins; opened by the live game.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class DefendMessage;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Opened inside the game layer; its OK closes the whole game. Takes no touches of its own unless its
// layout switches them on: then it swallows at priority 1.
class MsgBoxMiniGame : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "msgbox_MiniGameWinner.ccbi";
    static constexpr const char* kClassName = "MsgboxMiniGameWinnerLayer";
    static constexpr const char* kWonTitle = "成功驱赶流氓!";
    static constexpr const char* kLostTitle = "驱赶流氓失败!";
    static constexpr int kTouchPriority = 1;

    static MsgBoxMiniGame* create();
    // A plain layer: touches stay off.
    bool init() override;
    void registerWithTouchDispatcher() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The outcome line, and the three info lines only when all three are bound.
    void initInfo(const DefendMessage* record);
    // Removes the box's parent (the game) with cleanup.
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getTitle() const { return m_title.get(); }
    engine::LabelTTF* getChanceInfo() const { return m_chanceInfo.get(); }
    engine::LabelTTF* getExpInfo() const { return m_expInfo.get(); }
    engine::LabelTTF* getCashInfo() const { return m_cashInfo.get(); }
    engine::Sprite* getSecretary() const { return m_secretary.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_title;
    engine::RefPtr<engine::LabelTTF> m_chanceInfo;
    engine::RefPtr<engine::LabelTTF> m_expInfo;
    engine::RefPtr<engine::LabelTTF> m_cashInfo;
    engine::RefPtr<engine::Sprite> m_secretary;
};

class MsgBoxMiniGameLoader : public engine::ClassLoader<MsgBoxMiniGameLoader, MsgBoxMiniGame, engine::LayerLoader> {};
