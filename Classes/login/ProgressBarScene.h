// The gate-connect layer: sends the gate request when "startProgress" is posted.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class ProgressBar;

class ProgressBarScene : public engine::Layer {
public:
    ProgressBarScene();
    ~ProgressBarScene() override;

    // A new scene holding a new gate-connect layer, autoreleased, ready to run as the first scene.
    static engine::Scene* create();
    // The same: the gate-connect scene that replaces the running one on the way back to the gate.
    static engine::Scene* scene();
    // The gate-connect layer of such a scene, or null.
    static ProgressBarScene* layerOf(engine::Scene* scene);
    // Reads "frm_LoginConnectGate.ccbi" into the layer.
    bool init() override;

    // "startProgress", or the way back to the gate: sends the gate request, once per layer. The
    // configuration download that the gate's reply starts posts "startProgress" again while this layer
    // is still on screen, and that is no new gate request. The object is ignored.
    void start(engine::Ref* object);
    // "tologin": the login window one second later.
    void tologin(engine::Ref* object);
    void toScene();
    // "testtest": the progress record's total and done sizes to the bar.
    void run(engine::Ref* record);
    // "addDownloadFile": nothing.
    void pushFile(engine::Ref* object);
    // The back key ends the program.
    void keyBackClicked() override;

    ProgressBar* getBar() const { return m_bar.get(); }

private:
    engine::RefPtr<ProgressBar> m_bar;  // never shown
    bool m_gateAsked = false;
};
