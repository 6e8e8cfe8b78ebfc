#pragma once
#include "engine/core/Module.h"

namespace eng {

/// Hands the input module's touches to the interface: a touch that begins presses the element under
/// it, one that moves drags it (UIInput::pointerMoved), and one that ends releases it (a click when
/// it ends over the same element).
class UiPointerBridge : public Module {
public:
    ModuleSlot slot() const override { return ModuleSlot::PointerBridge; }
    void beginFrame() override;
};

}  // namespace eng
