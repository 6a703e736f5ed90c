// The system-notice marquee across the top of the window; shown when the heartbeat or a party room brings notices.
#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/NoticeBands.h"
#include "social/SystemNocie.h"

namespace engine {
class LabelTTF;
class LayerColor;
}  // namespace engine

class ShowNoticeLayer : public engine::Layer, public NoticeBand {
public:
    // A band for the notice (retained), waiting at the right edge; null when the layer cannot initialise.
    static ShowNoticeLayer* createWithObject(SystemNocie* notice);
    bool initWithObject(SystemNocie* notice);

    // Starts the passes (as many as the notice's repeat, at least one), after which the band removes
    // itself; returns one pass's duration cut to whole seconds times the repeat.
    int getCycleTime() override;
    // Leaving the scene frees the notice slot of the notice manager.
    void onExit() override;

    SystemNocie* getNotice() const { return m_notice.get(); }
    NoticeRecord* shownRecord() const override { return m_notice.get(); }
    float getPassTime() const { return m_passTime; }

private:
    void restPoint();
    void overRuning();

    engine::RefPtr<SystemNocie> m_notice;
    engine::LayerColor* m_band = nullptr;  // child of this layer
    engine::LabelTTF* m_label = nullptr;   // child of the band
    float m_passTime = 0;
};
