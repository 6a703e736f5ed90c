// One head picture of the character creation carousel, with its centre highlight; the live carousel lays it out.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Built from "cell_HeadPicChoose.ccbi" (layout class "CellHeadPicChooseLayer"); it takes no touches.
class LoginChooseRoleCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_HeadPicChoose.ccbi";
    static constexpr const char* kClassName = "CellHeadPicChooseLayer";

    static LoginChooseRoleCell* create();

    void onEnter() override;
    // Keeps the frame name and shows that frame of the sprite-frame cache on the picture.
    void setRoleInfo(const std::string& headName);
    const std::string& getHeadName() const { return m_headName; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Scale9Sprite* getHeadLight() const { return m_headLight.get(); }
    engine::Sprite* getHeadPic() const { return m_headPic.get(); }

private:
    engine::RefPtr<engine::Scale9Sprite> m_headLight;  // "img_HeadLight"
    engine::RefPtr<engine::Sprite> m_headPic;          // "img_HeadPic"
    std::string m_headName;
};

class LoginChooseRoleCellLoader
    : public engine::ClassLoader<LoginChooseRoleCellLoader, LoginChooseRoleCell, engine::LayerLoader> {};
