// Base of both generations of the recharge amount picker: eight amount buttons and a close button under
// each layout's handler names.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/ui/Control.h"
#include "shop/ShopModalWin.h"

// Main thread only.
class RechargePicker : public ShopModalWin {
public:
    static constexpr std::size_t kAmounts = 8;

    // A handler name of the layout and the amount its button orders (the names need not say the amounts).
    struct Amount {
        const char* handler;
        int amount;
    };
    struct Handlers {
        std::array<Amount, kAmounts> amounts;
        const char* close;
    };

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Orders the amount through the order road.
    virtual void recharge(int amount);

protected:
    explicit RechargePicker(const Handlers& handlers) : m_handlers(handlers) {}

private:
    template <std::size_t Slot>
    void onAmount(engine::Ref*, engine::ControlEvent) {
        recharge(m_handlers.amounts[Slot].amount);
    }
    // Closes the picker alone.
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    template <std::size_t... Slot>
    engine::SEL_CCControlHandler resolve(const char* selectorName, std::index_sequence<Slot...>) const;

    Handlers m_handlers;
};
