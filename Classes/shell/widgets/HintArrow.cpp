// Pointing arrow.
#include "shell/widgets/HintArrow.h"

HintArrow* HintArrow::create() { return engine::createAutoreleased<HintArrow>(); }

bool HintArrow::init() { return engine::Layer::init(); }

HintArrowLoader* HintArrowLoader::loader() {
    auto* l = new HintArrowLoader();
    l->autorelease();
    return l;
}
