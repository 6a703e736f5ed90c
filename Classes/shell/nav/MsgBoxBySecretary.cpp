// The secretary's hint box.
#include "shell/nav/MsgBoxBySecretary.h"

#include <cstdio>

#include "club/GameScene.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RootWin.h"
#include "shell/widgets/ColorTTF.h"
#include "staff/HireWin.h"

namespace {

// The sentences of the coloured types; the given text takes the place of "%s".
const char* colouredSentence(int type) {
    switch (type) {
        case 1: return "<o>0,255,0</o>%s<reset>购买成功,已存入装修仓库";
        case 2: return "<o>0,255,0</o>%s<reset>购买成功,已存入仓库";
        case 4: return "<o>0,255,0</o>%s<reset>购买成功,可以进入服装界面装扮";
        default: return nullptr;
    }
}

// The sentence with the text in place of its one "%s"; the text itself is never read as a format.
std::string fillSentence(const char* sentence, const std::string& text) {
    std::string filled(sentence);
    if (std::size_t at = filled.find("%s"); at != std::string::npos) filled.replace(at, 2, text);
    return filled;
}

}  // namespace

MsgBoxBySecretary* MsgBoxBySecretary::create() { return engine::createAutoreleased<MsgBoxBySecretary>(); }

bool MsgBoxBySecretary::init() {
    if (!FeatureBox::init()) return false;
    m_type = 0;
    return true;
}

void MsgBoxBySecretary::initInfo(const std::string& text, int type) {
    m_type = type;
    if (!m_msg) return;
    const char* sentence = colouredSentence(type);
    if (!sentence) {
        m_msg->setString(text);
        return;
    }
    ColorTTF* coloured =
        ColorTTF::create(m_msg->getString(), m_msg->getFontName(), m_msg->getFontSize(), m_msg->getDimensions().width);
    if (engine::Node* parent = m_msg->getParent()) {
        parent->removeChildByTag(kColorLabelTag, true);  // a second initInfo replaces the first colour label
        parent->addChild(coloured, 0, kColorLabelTag);
    }
    coloured->setAnchorPoint(engine::Point(0.5f, 0.5f));
    coloured->ignoreAnchorPointForPosition(false);
    coloured->setPosition(m_msg->getPosition());
    m_msg->setVisible(false);
    coloured->setString(fillSentence(sentence, text));
}

void MsgBoxBySecretary::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    engine::RefPtr<MsgBoxBySecretary> protector(this);
    if (m_type == kTypeHire) openHiring();
    close();
}

void MsgBoxBySecretary::openHiring() {
    GameScene* club = GlobalRegistry::get()->gameScene;
    if (!club) return;
    auto* frame = RootWin::open(club);
    if (!frame) return;
    engine::Node* hire =
        GlobalWindows::openSubUI(HireWin::kLayoutFile, HireWin::kClassName, HireWinLoader::loader(), nullptr);
    if (hire) frame->addContent(hire);
    else frame->close();  // an empty frame would only block the club
}
