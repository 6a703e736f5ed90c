// Base of both generations of the VIP window.
#include "shop/VipWin.h"

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

// Holds what the VIP windows share, under names that each layout supplies. The constructor keeps
// the names and loads the sheet; vipMembers and onResolveCCBCCControlSelector turn the names into
// bindings, and a derived window calls makeBar once its nodes are bound. Names holds bare
// pointers, so its strings must outlive the window, as literals do.
VipWin::VipWin(const Names& names, const char* sheet) : m_names(names) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

VipWin::~VipWin() = default;

MemberBindings VipWin::vipMembers() {
    MemberBindings table;
    table.add(m_names.level, m_level)
        .add(m_names.barPicture, m_barPicture)
        .add(m_names.progress, m_progress)
        .add(m_names.toNext, m_toNext);
    return table;
}

void VipWin::makeBar(engine::Node* holder, float percent) {
    if (!m_barPicture || !holder) return;
    // The timer draws its own copy of the picture; the layout's sprite only gives picture and place.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(m_barPicture->displayFrame());
    m_bar = picture ? engine::ProgressTimer::create(picture) : nullptr;
    if (!m_bar) return;
    m_bar->setType(engine::ProgressTimerType::Bar);
    // With the midpoint at x 0 and change along x only, 25 percent shows the left quarter at full
    // height.
    m_bar->setMidpoint(engine::Point(0, 0));
    m_bar->setBarChangeRate(engine::Point(1, 0));
    m_bar->setAnchorPoint(m_barPicture->getAnchorPoint());
    // The position is copied as it is, which fits only if the holder is the picture's own parent.
    m_bar->setPosition(m_barPicture->getPosition());
    holder->addChild(m_bar);
    // Hidden only now, so that the early returns above leave the plain picture visible.
    m_barPicture->setVisible(false);
    m_bar->setPercentage(percent);
}

void VipWin::onClose(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void VipWin::onRecharge(engine::Ref*, engine::ControlEvent) { closeForRecharge(); }

engine::SEL_CCControlHandler VipWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{m_names.close, cccontrol_selector(VipWin::onClose)},
                                                         {m_names.recharge, cccontrol_selector(VipWin::onRecharge)}});
}
