// The premises picture's scale by scene level, shared by the club map and the party room's map.
#pragma once

class MapBackground {
public:
    // Scene levels 1 to 4; any other level takes level 1's.
    static float scaleOf(int sceneLevel);
};
