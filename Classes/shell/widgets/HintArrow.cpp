// Pointing arrow.
#include "shell/widgets/HintArrow.h"

// Makes an autoreleased arrow layer whose init enables no touches.
HintArrow* HintArrow::create() { return engine::createAutoreleased<HintArrow>(); }

bool HintArrow::init() { return engine::Layer::init(); }
