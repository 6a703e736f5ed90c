// A position as the location service reports it.
#pragma once

struct LocationCoordinate {
    double latitude = 0;
    double longitude = 0;
};
