// An empty record of the older store, kept for callers; nothing creates it.
#pragma once

#include "engine/core/Ref.h"

class StoreObj : public engine::Ref {};
