// What a pager's owner is told: a drag turned into sliding, and an animated page move ended.
#pragma once

class PagedScrollLayer;

class PagedScrollLayerDelegate {
public:
    virtual ~PagedScrollLayerDelegate() = default;
    virtual void scrollingStarted(PagedScrollLayer* sender) = 0;
    virtual void scrolledToPage(PagedScrollLayer* sender, int page) = 0;
};
