// Both secretary panels' touches, labels, marks and exp bar.
#include "mail/SecretaryPanel.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "mail/SecretaryFigures.h"
#include "mail/SecretaryLogic.h"

// Gives the secretary panels their common frame. The panel listens for SecretaryLogic's work
// notices from init until onExit, and passes them to the handlers a derived panel overrides. The
// layout must have bound the label container and experience picture by onEnter, which swaps the
// picture for a bar once. Label texts and marks are then set by child tag, and a missing container
// or child is passed over.
bool SecretaryPanel::init() {
    if (!BaseWin::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(SecretaryPanel::workStarted), SecretaryLogic::kWorkStart, nullptr);
    center->addObserver(this, callfuncO_selector(SecretaryPanel::workOver), SecretaryLogic::kWorkOver, nullptr);
    setTouchEnabled(true);
    return true;
}

void SecretaryPanel::onEnter() {
    BaseWin::onEnter();
    // Grows from the picture's left edge.
    if (!m_bar && m_expPicture && m_labels) m_bar = secretaryBarInPlaceOf(m_expPicture.get(), m_labels.get());
}

void SecretaryPanel::onExit() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, SecretaryLogic::kWorkStart);
    center->removeObserver(this, SecretaryLogic::kWorkOver);
    BaseWin::onExit();
}

void SecretaryPanel::registerWithTouchDispatcher() { registerAsModal(1); }

bool SecretaryPanel::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

MemberBindings SecretaryPanel::bindings(const char* labelsName, const char* expPictureName) {
    MemberBindings table;
    table.add(labelsName, m_labels).add(expPictureName, m_expPicture);
    return table;
}

void SecretaryPanel::setLabel(int tag, const std::string& text) const {
    if (!m_labels) return;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_labels->getChildByTag(tag))) label->setString(text);
}

void SecretaryPanel::showMark(int work, bool visible) const {
    // Works count from 1 here, so work 3 has tag kMarkTag + 3. The 0 that workNumber gives for an
    // idle secretary is turned away.
    if (work < 1 || work > kWorks || !m_labels) return;
    if (engine::Node* mark = m_labels->getChildByTag(kMarkTag + work)) mark->setVisible(visible);
}
