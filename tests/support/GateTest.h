// Test fixture for the start road: the session fixture with the gate pointed at the test game server, and
// readers of what the road shows (the login window, the boxes on the running scene, the gate requests).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "login/GateLogic.h"
#include "login/LoginMainWin.h"
#include "login/ProgressBarScene.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/nav/MsgCommand.h"
#include "support/SessionTest.h"

class GateTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Global* hub = Global::instance();
        hub->gateUrl = server.baseUrl() + "/gate/";
        hub->writablePath = files.writable();
        // The boxes' way back to the gate goes through the shared commands.
        MsgCommand::destroyInstance();
        MsgCommand::create();
    }
    void TearDown() override {
        // Sizing probes report to the main thread; let them end before the director goes.
        deliverUntil([] { return !GateLogic::exists() || !GateLogic::create()->isSizing(); });
        MsgCommand::destroyInstance();
        SessionTest::TearDown();
    }

    std::vector<RecordedRequest> gateRequests() const { return server.requestsNamed("check_version"); }

    // The running scene's first child of type T, or null.
    template <class T>
    static T* shown() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    // The texts of the general boxes on the running scene, oldest first.
    static std::vector<std::string> runningBoxTexts() {
        std::vector<std::string> texts;
        if (engine::Scene* scene = director()->getRunningScene())
            for (MsgBoxWin* box : childrenOf<MsgBoxWin>(scene)) texts.push_back(textOf(box));
        return texts;
    }
    static MsgBoxWin* runningBox() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        auto boxes = childrenOf<MsgBoxWin>(scene);
        return boxes.empty() ? nullptr : boxes.back();
    }

    // Shows the gate-connect scene as the road does and waits until the gate's reply has been handled,
    // with the sizing of offered packs and the configuration download it started; the scene the reply
    // asked for is then on screen.
    bool askGate() {
        const std::size_t before = gateRequests().size();
        Global::toGate();
        return settleGate(before + 1);
    }
    // Waits for n gate requests in all and for what their replies started.
    bool settleGate(std::size_t n) {
        const bool ok = deliverUntil([&] {
            return gateRequests().size() >= n && engine::HttpClient::getInstance()->pendingCount() == 0 &&
                   !GateLogic::create()->isSizing() && ConfigLogic::create()->pendingDownloads() == 0;
        });
        step(0);
        return ok;
    }
};
