// Help pages read from "help.plist".
#include "shell/hub/Help.h"

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

int Help::s_iIndex = 0;

Help* Help::create() { return engine::createAutoreleased<Help>(); }

bool Help::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Help::onEnter() {
    engine::Layer::onEnter();
    // The page is filled on entering because m_title and m_textArea are bound while the layout is
    // read, which is after init.
    setInfo();
}

void Help::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool Help::ccTouchBegan(engine::Touch*, engine::Event*) {
    removeFromParentAndCleanup(true);  // the dispatcher holds the page for the rest of this touch
    return true;
}

bool Help::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_Title", m_title).add("scr_TextArea", m_textArea), memberName, node);
}

void Help::setInfo() {
    engine::Dictionary* pages = engine::readPlistDictionary(kPagesFile);
    if (!pages) return;
    // Pages are arrays keyed by the index as text: index 3 reads key "3", whose entry 0 is the
    // title and whose later entries are the paragraphs.
    auto* page = dynamic_cast<engine::Array*>(pages->objectForKey(std::to_string(s_iIndex)));
    if (!page || page->count() == 0) return;
    auto textAt = [page](unsigned int i) -> const std::string* {
        auto* text = dynamic_cast<engine::String*>(page->objectAtIndex(i));
        return text ? &text->getString() : nullptr;
    };
    if (const std::string* title = textAt(0); title && m_title) m_title->setString(*title);
    if (!m_textArea) return;

    const float margin = 18 * GlobalDrawing::wScale;
    const float gap = 8 * GlobalDrawing::wScale;
    const engine::Size view = m_textArea->getViewSize();
    std::vector<engine::LabelTTF*> paragraphs;
    float total = 0;
    for (unsigned int i = 1; i < page->count(); ++i) {
        const std::string* text = textAt(i);
        if (!text) continue;
        // Height 0 lets the label grow with its wrapped text; the width leaves a margin on both
        // sides, so a 600 wide view at scale 1 gives 600 - 36 = 564.
        engine::LabelTTF* label =
            engine::LabelTTF::create(*text, "Helvetica", 24 * GlobalDrawing::wScale,
                                     engine::Size(view.width - 2 * margin, 0), engine::TextHAlignment::Left);
        label->setColor(engine::Color3B(0, 255, 255));
        label->setAnchorPoint(engine::Point(0, 1));
        label->setTag(static_cast<int>(i));
        m_textArea->getContainer()->addChild(label);
        paragraphs.push_back(label);
        total += label->getContentSize().height + gap;
    }
    // The size has to be set before the offset, which is derived from the container's height: text
    // of 900 in a view of 400 gives 400 - 900 = -500.
    m_textArea->setContentSize(engine::Size(view.width, total));
    // The top of the text is shown first.
    m_textArea->setContentOffset(engine::Point(0, view.height - m_textArea->getContainer()->getContentSize().height),
                                 false);
    // Positions need a second pass, because y counts up from the bottom and total is known only
    // once each label is measured. With heights 50 and 30 and a gap of 8 total is 96, so the tops
    // are at 96 and 38, and the last gap ends at 0.
    float y = total;
    for (engine::LabelTTF* label : paragraphs) {
        label->setPosition(engine::Point(margin, y));
        y -= label->getContentSize().height + gap;
    }
}
