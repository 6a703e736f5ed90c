// The listener the task logic calls after a claim or a daily refresh (the open task window redraws).
#pragma once

class RefreshTask {
public:
    virtual ~RefreshTask() = default;
    virtual void refresh() = 0;
};
