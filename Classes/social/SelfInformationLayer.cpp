// The player's own profile window: figures, editable texts and the head picture.
#include "social/SelfInformationLayer.h"

#include <cstdio>

#include "engine/io/FileUtils.h"
#include "net/FileUtil.h"
#include "shell/hub/Global.h"
#include "shell/bridge/MangerCropperIconAndroid.h"

bool SelfInformationLayer::s_bReplaceIcon = false;

SelfInformationLayer::SelfInformationLayer() {
    Global::instance()->selfInformationLayer = this;
    m_bindings.add("lay_Upload", m_upload);
}

SelfInformationLayer::~SelfInformationLayer() { Global::clearEntry(Global::instance()->selfInformationLayer, this); }

SelfInformationLayer* SelfInformationLayer::create() { return engine::createAutoreleased<SelfInformationLayer>(); }

void SelfInformationLayer::on_btn_ChangeHead(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    // The old name came from the server: only a plain file name of the writable folder is deleted.
    const std::string old = FileUtil::pathInFolder(hub->writablePath, own.icon);
    if (!old.empty()) engine::FileUtils::getInstance()->removeFile(old);
    char name[64];
    std::snprintf(name, sizeof name, "head_%d_%lld.png", own.id, static_cast<long long>(hub->serverTime));
    own.icon = name;
    if (!MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kHeadPicture, own.icon)) return;
    s_bReplaceIcon = true;
    // Hiding the phone and signature boxes waits for the page's edit boxes (ExtUtil::createEditBox over its
    // labels), which it does not make yet.
}

void SelfInformationLayer::uploadCallBack(bool visible) {
    if (m_upload) m_upload->setVisible(visible);
}

bool SelfInformationLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    return BIND_MEMBERS(m_bindings, memberName, node);
}
