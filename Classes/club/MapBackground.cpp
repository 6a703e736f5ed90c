// The premises picture's scale by scene level.
#include "club/MapBackground.h"

float MapBackground::scaleOf(int sceneLevel) {
    switch (sceneLevel) {
        case 2: return 2.66f;
        case 3: return 3.83f;
        case 4: return 3.38f;
        default: return 2.51f;
    }
}
