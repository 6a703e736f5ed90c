// What a window holding a row-by-row list is told: data set, rows being drawn, last row drawn.
#pragma once

enum ScrollState {
    ScrollStateNoData = 0,
    ScrollStateAddData = 1,
    ScrollStateReloadData = 2,
    ScrollStateDataLoading = 3,
    ScrollStateDataEnd = 4,
};

class CFScrollLayerDelegate {
public:
    virtual ~CFScrollLayerDelegate() = default;
    virtual void recvScrollDataState(ScrollState state) = 0;
};
