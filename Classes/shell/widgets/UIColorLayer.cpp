// Notice marquee layer.
#include "shell/widgets/UIColorLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Texture2D.h"
#include "shell/hub/Global.h"
#include "shell/hub/NoticeRecord.h"
#include "shell/util/EngineUtility.h"

// Runs notices one after another from right to left across a strip at the top of the window.
// Entering the scene creates the label, so startMove() does nothing before that or without a list
// from setInfo(). Each pass ends in passOver(), which drops ended records and either starts the
// next pass or removes the layer. The static pointer refers to the latest layer without owning it.
UIColorLayer* UIColorLayer::static_pUIColorLayer = nullptr;

namespace {
float pixelsHigh(const engine::LabelTTF* label) {
    engine::Texture2D* t = label->getTexture();
    return t ? static_cast<float>(t->getPixelsHigh()) : 0;
}
float pixelsWide(const engine::LabelTTF* label) {
    engine::Texture2D* t = label->getTexture();
    return t ? static_cast<float>(t->getPixelsWide()) : 0;
}
}  // namespace

UIColorLayer* UIColorLayer::create() { return engine::createAutoreleased<UIColorLayer>(); }

bool UIColorLayer::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 186))) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 0));
    static_pUIColorLayer = this;
    return true;
}

UIColorLayer::~UIColorLayer() {
    if (static_pUIColorLayer == this) static_pUIColorLayer = nullptr;
}

void UIColorLayer::onEnter() {
    engine::LayerColor::onEnter();
    // Entering again keeps the label and its start position.
    if (m_label) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    m_label = engine::LabelTTF::create("公告栏", "Helvetica", 28 * Global::hScale);
    m_label->setAnchorPoint(engine::Point(0, 0.5f));
    float height = pixelsHigh(m_label);
    m_start = engine::Point(win.width, height / 3);
    m_label->setPosition(m_start);
    addChild(m_label);
    changeWidthAndHeight(win.width, height);
    setPosition(0, win.height - height);
}

// A copy: passes drop ended records, which must not change the caller's array.
void UIColorLayer::setInfo(engine::Array* notices) {
    m_list = engine::RefPtr<engine::Array>(notices ? notices->clone() : nullptr);
}

void UIColorLayer::addInfo(engine::Array* notices) {
    // Ignored until setInfo() has supplied a list to add to.
    if (m_list && notices) m_list->addObjectsFromArray(notices);
}

void UIColorLayer::startMove() {
    if (!m_label || !m_list || m_list->empty()) return;
    auto* notice = dynamic_cast<NoticeRecord*>(m_list->objectAtIndex(0));
    if (!notice) return;
    m_label->setString(notice->msg);
    m_label->setColor(EngineUtility::charToColor(notice->color));
    // Measured after the text is set. The label is anchored at its left edge, so a text 300 wide
    // ends at -300, just out of view.
    m_end = engine::Point(-pixelsWide(m_label), m_start.y);
    move();
}

void UIColorLayer::move() {
    setVisible(true);
    // Ends a pass still under way, so its passOver() does not run as well.
    m_label->stopAllActions();
    m_label->setPosition(m_start);
    m_label->runAction(engine::Sequence::create(engine::MoveTo::create(kPassTime, m_end),
                                                engine::CallFunc::create([this] { passOver(); })));
}

void UIColorLayer::passOver() {
    const std::int64_t now = Global::instance()->serverTime;
    // Goes backwards so that a removal does not shift entries yet to be checked. A record whose
    // time equals the server time stays.
    for (unsigned int i = m_list->count(); i-- > 0;) {
        auto* notice = dynamic_cast<NoticeRecord*>(m_list->objectAtIndex(i));
        if (!notice || notice->time < now) m_list->removeObjectAtIndex(i);
    }
    if (m_list->empty()) {
        // Removal may release the last reference to the layer; this one keeps it alive until the
        // return.
        engine::RefPtr<UIColorLayer> self(this);
        if (static_pUIColorLayer == this) static_pUIColorLayer = nullptr;
        m_list.reset();
        removeFromParentAndCleanup(true);
        return;
    }
    // The cast holds because the loop above removed everything that is not a NoticeRecord.
    auto* shown = static_cast<NoticeRecord*>(m_list->objectAtIndex(0));
    // The record stays in front for diff seconds, so startMove() below still reads it; the later
    // reorder affects the pass after.
    scheduleOnce(schedule_selector(UIColorLayer::reorder), static_cast<float>(shown->diff));
    startMove();
}

// The record just shown goes to the back, so the next pass shows the next one.
void UIColorLayer::reorder(float) {
    if (!m_list || m_list->count() < 2) return;
    // Holds the record between its removal and its return to the list.
    engine::RefPtr<engine::Ref> first(m_list->objectAtIndex(0));
    m_list->removeObjectAtIndex(0);
    m_list->addObject(first.get());
}
