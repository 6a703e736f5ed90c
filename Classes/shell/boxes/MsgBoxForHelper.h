// A plain OK box that reports by notification and to a delegate; its hub opener has no caller, so nothing opens it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

class MsgBoxDelegate;
namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Not touch-enabled: only its OK button takes touches.
class MsgBoxForHelper : public FeatureBox, public engine::NodeLoaderListener {
public:
    static constexpr int kTextTag = 33300;

    MsgBoxForHelper() : FeatureBox(kBoxPriority, kBoxPriority, false) {}
    static MsgBoxForHelper* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // White text, tag 33300.
    void setTextLabelString(const std::string& text);
    // The name is posted with the data on OK when not empty; the data is held until replaced.
    const std::string& getNotificationName() const { return m_name; }
    void setNotificationName(const std::string& name) { m_name = name; }
    engine::Ref* getNotificationData() const { return m_data.get(); }
    void setNotificationData(engine::Ref* data) { m_data = data; }
    // Only pointed to: the delegate must outlive the box or be cleared.
    MsgBoxDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(MsgBoxDelegate* delegate) { m_delegate = delegate; }

    // Posts the name with the data, then tells the delegate with the same data, then closes.
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getTextLabel() const { return m_text.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_text;
    engine::RefPtr<engine::ControlButton> m_ok;
    std::string m_name;
    engine::RefPtr<engine::Ref> m_data;
    MsgBoxDelegate* m_delegate = nullptr;
};

class MsgBoxForHelperLoader : public engine::ClassLoader<MsgBoxForHelperLoader, MsgBoxForHelper, engine::LayerLoader> {
};
