// One head picture of the character creation carousel, with its centre highlight.
#include "login/LoginChooseRoleCell.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/MemberBindings.h"

// Shows one head picture, chosen by sprite frame name, and keeps its highlight hidden until
// someone turns it on.
LoginChooseRoleCell* LoginChooseRoleCell::create() { return engine::createAutoreleased<LoginChooseRoleCell>(); }

void LoginChooseRoleCell::onEnter() {
    TemplateWin::onEnter();
    // Runs at every entry, so a highlight switched on before the cell joins the scene is lost.
    if (m_headLight) m_headLight->setVisible(false);
}

// The name is kept even if the picture is unbound or the frame is not in the cache; in the latter
// case the previous picture stays.
void LoginChooseRoleCell::setRoleInfo(const std::string& headName) {
    m_headName = headName;
    if (!m_headPic) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(headName))
        m_headPic->setDisplayFrame(frame);
}

bool LoginChooseRoleCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_HeadLight", m_headLight).add("img_HeadPic", m_headPic), memberName,
                        node);
}
