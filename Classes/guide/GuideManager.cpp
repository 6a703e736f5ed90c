// The tip guide of the own club's main screen: which tip comes at the current step.
#include "guide/GuideManager.h"

#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/Node.h"
#include "guide/Guide.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Screens.h"

namespace {

constexpr int kArrowTag = 1000;
constexpr int kInnerTargetsTag = 1;  // the guide area's child that holds the targets of tips 0 to 2
constexpr int kLastInnerTip = 2;

// The tip's text, or null when the file or the key is missing or holds no text.
const engine::String* textOf(int step) {
    engine::Dictionary* texts = engine::readPlistDictionary(GuideManager::kTextsFile);
    if (!texts) return nullptr;
    return dynamic_cast<const engine::String*>(texts->objectForKey(std::to_string(step)));
}

engine::Node* targetOf(int step) {
    engine::Node* area = Screens::get().mainScreenMember("lay_GuideArea");
    if (!area) return nullptr;
    if (step <= kLastInnerTip) {
        engine::Node* inner = area->getChildByTag(kInnerTargetsTag);
        return inner ? inner->getChildByTag(step) : nullptr;
    }
    return area->getChildByTag(step);
}

}  // namespace

void GuideManager::releaseShared() { destroyInstance(); }

void GuideManager::pointAtTaskButton() {
    engine::Node* button = Screens::get().mainScreenMember("btn_Quest");
    if (!button) return;
    GlobalWindows::addArrow(button);
    engine::Node* arrow = button->getChildByTag(kArrowTag);
    if (!arrow) return;
    const engine::Size& size = button->getContentSize();
    arrow->setAnchorPoint(engine::Point(0.5f, 0));
    arrow->setPosition(size.width / 2, size.height);
}

void GuideManager::nextStep() {
    if (m_step > kTips) {
        pointAtTaskButton();
        return;
    }
    engine::Node* club = Screens::get().clubScene();
    if (m_step == kTips) {
        if (club) GlobalWindows::openSubUI(kLayoutFile, kClassName, GuideLoader::loader(), club);
        SaveUserInfo::setGuideState(kDone);
        return;
    }
    const engine::String* text = textOf(m_step);
    if (!text) {
        // A tip without its text ends the tour as the jump button does, rather than showing an empty tip.
        engine::log(engine::LogLevel::Error, "tip guide: no text for tip %d in %s; the tour ends", m_step, kTextsFile);
        pointAtTaskButton();
        SaveUserInfo::setGuideState(kDone);
        releaseShared();  // frees this: nothing of it is touched after
        return;
    }
    createGuide(targetOf(m_step), text->getCString());
}

void GuideManager::createGuide(engine::Node* target, const std::string& text) {
    engine::Node* club = Screens::get().clubScene();
    if (!club) return;
    auto* tip = dynamic_cast<Guide*>(GlobalWindows::openSubUI(kLayoutFile, kClassName, GuideLoader::loader(), club));
    if (!tip) return;
    tip->setText(text);
    tip->initWithNode(target);
}
