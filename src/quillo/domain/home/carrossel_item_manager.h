#pragma once

#include "base/object.h"

namespace Velkor::Quillo::Domain {

/// One promotional card's claim to a turn in the home's carousel.
class CarrosselItemManager : public virtual Object {
public:
    static constexpr float InitialPriority = 1;

    float Priority() const { return Priority_; }
    void SetPriority(float priority) { Priority_ = priority; }
    /// Whether the card can appear now. A card may change its own priority in deciding.
    virtual bool Show() { return Priority_ > 0; }

protected:
    CarrosselItemManager() = default;

private:
    float Priority_ = InitialPriority;
};
using ICarrosselItem = CarrosselItemManager;

}  // namespace Velkor::Quillo::Domain
