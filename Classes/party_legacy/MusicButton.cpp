// One song button of the older party room's song strip.
#include "party_legacy/MusicButton.h"

#include "club/Music.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party_legacy/PartyLegacyNotifications.h"
#include "shell/hub/MemberBindings.h"

// Shows one song's picture and turns a tap into a notification that carries the button itself. The
// button keeps no link to the strip around it: whoever listens reads its tag and parent to tell
// which song was meant. The layout binds the nodes, after which the picture can be set.
MusicButton* MusicButton::create() { return engine::createAutoreleased<MusicButton>(); }

MusicButton::MusicButton() { setTouchEnabled(true); }

engine::SEL_CCControlHandler MusicButton::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onSelectMusic", cccontrol_selector(MusicButton::onSelectClicked)}});
}

bool MusicButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("selectButton", m_select)
                            .add("musicName", m_name)
                            .add("musicIcon", m_icon)
                            .add("bgNode", m_bg),
                        name, node);
}

void MusicButton::onSelectClicked(engine::Ref*, engine::ControlEvent) {
    // The notification reaches every observer of that name, so a listener has to check that the
    // button is one of its own.
    engine::NotificationCenter::getInstance()->postNotification(PartyLegacyNotifications::kMusicButtonSelect, this);
}

// Measures the background node when the layout has one; otherwise the layer's own content size
// stands in.
engine::Size MusicButton::getButtonSize() const { return m_bg ? m_bg->getContentSize() : getContentSize(); }

void MusicButton::setMusicData(Music* song) {
    // The song is retained. Null drops the held song but leaves the last picture on show.
    m_song = song;
    if (song) setMusicForName(song->code);
}

void MusicButton::setMusicForName(const std::string& code) {
    if (!m_icon) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(code + ".jpg"))
        m_icon->setDisplayFrame(frame);
    // The scale is absolute, so repeated calls do not shrink the icon further.
    m_icon->setScale(0.9f);
}
