// The broken-furniture marker: smoke, the repair button and the repair request.
#include "club/DestroyObject.h"

#include "club/ClubFloor.h"
#include "club/ClubStage.h"
#include "engine/layout/AnimationManager.h"
#include "shell/hub/Global.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"
#include "social/SocialLogic.h"

// Marks a building as broken: the marker takes the building's position and its repairable value,
// goes onto the item layer and is registered with the club stage if there is one. Without a
// building or an item layer no marker is made. A click sends a repair request with the building's
// id.
DestroyObject* DestroyObject::make(Building* building) {
    ClubFloor* layer = building ? itemLayer() : nullptr;
    if (!layer) return nullptr;
    auto* marker = new DestroyObject();
    marker->autorelease();
    marker->m_building = building;
    marker->initPosition(engine::Point(building->x, building->y));
    marker->initWithType(building->repairable);
    marker->addToItemLayer(layer, building->x, building->y);
    if (ClubStage* club = Global::instance()->clubStage) club->addDestroyObject(marker);
    return marker;
}

void DestroyObject::makeButton() { makeItemMenu("img_RepairBuilder.png", kButtonTag); }

void DestroyObject::makeAnimation() {
    engine::Node* smoke = Global::openSubUI(kSmokeLayout, ParticleEffectsCCBILayer::kClassName,
                                            ParticleEffectsCCBILayerLoader::loader(), this);
    if (!smoke) return;
    // The layout's animation manager is expected as the node's user object; without one the smoke
    // node stays, but no timeline is started.
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(smoke->getUserObject()))
        manager->runAnimationsForSequenceNamed(kSmokeTimeline);
}

void DestroyObject::onClickedCallBack(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->loginRewardsOpen || !m_building) return;
    // Only the request is sent here; the marker itself stays as it is.
    SocialLogic::create()->fixBuild(m_building->id);
}
