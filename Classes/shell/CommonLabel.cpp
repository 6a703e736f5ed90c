// Horn broadcast line record.
#include "shell/CommonLabel.h"

#include "shell/RetinaTools.h"

// Creates a record whose font size init() derives from 24 through RetinaTools.
CommonLabel* CommonLabel::create() { return engine::createAutoreleased<CommonLabel>(); }

bool CommonLabel::init() {
    fontSize = RetinaTools::RetinaScaleForSize(24, 0.6f);
    return true;
}
