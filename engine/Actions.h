// Every action family in one include: interval, combinators, instant and eased actions.
#pragma once

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
