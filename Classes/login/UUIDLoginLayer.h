// A login scene that logs in with the device id; only the Java-side bridge's callback opens it, no screen of the game.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Scene;
}  // namespace engine

class LoadingSprite;

class UUIDLoginLayer : public engine::Layer {
public:
    UUIDLoginLayer();
    ~UUIDLoginLayer() override;
    static UUIDLoginLayer* create();
    static engine::Scene* scene();
    bool init() override;

    // The Java side's device id: posts "GET_UUID" with it.
    static void deviceIdReturn(const std::string& deviceId);
    // "GET_UUID": logs in with the device id as account code and password.
    void onLogin(engine::Ref* object);

    engine::LabelTTF* getStatusLabel() const { return m_statusLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_statusLabel;
    engine::RefPtr<LoadingSprite> m_loading;
};
