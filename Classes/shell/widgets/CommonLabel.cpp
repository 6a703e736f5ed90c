// Horn broadcast line record.
#include "shell/widgets/CommonLabel.h"

#include "shell/hub/RetinaTools.h"

// Makes the autoreleased record; init sets only the font size, other fields keep their defaults.
CommonLabel* CommonLabel::create() { return engine::createAutoreleased<CommonLabel>(); }

bool CommonLabel::init() {
    fontSize = RetinaTools::RetinaScaleForSize(24, 0.6f);
    return true;
}
