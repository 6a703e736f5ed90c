// The action base: the first action made hands the director its action manager.
#include "engine/actions/Action.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionStore.h"

namespace engine {

Action::Action() { ActionManager::shared(); }

void* Action::operator new(std::size_t size) { return ActionStore::allocate(size); }

void Action::operator delete(void* block, std::size_t size) { ActionStore::deallocate(block, size); }

}  // namespace engine
