// Member-function selectors: callbacks name a target object and one of its member functions.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);
// Control events are a bit mask (touch-down 1 ... cancel 128); the handler gets the sender and the event.
using ControlEvent = unsigned int;
using SEL_CCControlHandler = void (Ref::*)(Ref*, ControlEvent);

}  // namespace engine

// Converts a member of a class derived from engine::Ref into a selector.
#define schedule_selector(S) static_cast<engine::SEL_SCHEDULE>(&S)
#define callfunc_selector(S) static_cast<engine::SEL_CallFunc>(&S)
#define callfuncN_selector(S) static_cast<engine::SEL_CallFuncN>(&S)
#define callfuncND_selector(S) static_cast<engine::SEL_CallFuncND>(&S)
#define callfuncO_selector(S) static_cast<engine::SEL_CallFuncO>(&S)
#define menu_selector(S) static_cast<engine::SEL_MenuHandler>(&S)
#define cccontrol_selector(S) static_cast<engine::SEL_CCControlHandler>(&S)
