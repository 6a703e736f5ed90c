// The action base: the first action made hands the director its action manager.
#include "engine/actions/Action.h"

#include "engine/actions/ActionManager.h"

namespace engine {

Action::Action() { ActionManager::shared(); }

}  // namespace engine
