#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class DsImageView;

/// A prize's icon and quantity.
class PrizeCardView : public Component {
    REFLECTED(PrizeCardView);

public:
    NESTED_ENUM(Prize, Coins = 0, Gems, Xp);

    void SetPrize(Prize prize);

private:
    Handle<DsImageView> PrizeIcon_;
    Handle<GameObject> QuantityText_;
};

/// The picture of the modal that tells what a chest holds.
class ChestPrizeModalView : public Component {
    REFLECTED(ChestPrizeModalView);

public:
    void Setup(bool golden, bool showMysteryCollectibles);

private:
    Handle<Image> ChestImage_;
    Ref<Sprite> RegularChest_;
    Ref<Sprite> GoldenChest_;
    std::vector<Handle<GameObject>> MysteryCollectibles_;
};

}  // namespace Velkor::Quillo::View
