#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::View {

/// The shop's Facebook card: the offer with its reward, or the mark that it has been taken.
class ShopCardSocialFacebookView : public Component {
    REFLECTED(ShopCardSocialFacebookView);

public:
    void SetConnected(bool connected);

private:
    Handle<GameObject> Footer_;
    Handle<GameObject> Connected_;
    Handle<GameObject> Coins_;
};

}  // namespace Velkor::Quillo::View
