// The older version-check scene (version file, package, packs); built beside the live road, opened by nothing.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class UIVersionUpdate;

// Registers itself as the download queue's scene (FileUtils::checkScene) for as long as it lives; the
// queue's progress, failure and end reach it on the main thread. After the queue it unpacks the packs
// with the checked unzip, saves "ver_res" when one unpacked, and goes to the loading scene in login mode.
class CheckVersionScene : public engine::Layer {
public:
    static constexpr int kProgramVersion = 10;

    CheckVersionScene();
    ~CheckVersionScene() override;
    static engine::Scene* scene();
    static CheckVersionScene* create();
    bool init() override;
    void keyBackClicked() override;
    // Once a second: the window's countdown.
    void update(float dt) override;

    // From the queue: a progress record (BarMsg), the end, a failed transfer.
    void run(engine::Ref* record);
    void tologin(engine::Ref* object);
    void toDownLoadSceneOverFive();
    void toDownLoadScene();
    void toScene();
    // The version file, or null (then the network box is shown and a reload follows in 5 s).
    engine::Dictionary* downloadVersion();
    void checkNetworkByAndroid();

    // Set when unpacking starts: later progress records change nothing.
    static bool over;

    const std::string& getTargetVersion() const { return m_targetVersion; }
    engine::Array* getArchives() const { return m_archives.get(); }
    UIVersionUpdate* getWindow() const { return m_window.get(); }

private:
    // The version file's "code" and "res" lists, checked; false shows the network box and retries.
    bool check(engine::Dictionary* file, const std::string& installed);
    void retryLater();

    std::string m_targetVersion;
    engine::RefPtr<engine::Array> m_archives;
    engine::RefPtr<UIVersionUpdate> m_window;
    engine::RefPtr<engine::Dictionary> m_file;
};
