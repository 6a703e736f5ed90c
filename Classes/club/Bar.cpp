// A club record starts with no size, no furniture and no coverings.
#include "club/Bar.h"

Bar::Bar() : builds(engine::Array::create()) {}
