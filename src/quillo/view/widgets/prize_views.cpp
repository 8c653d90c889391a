/*
 * Shows a prize's icon and quantity text, and gives a chest modal its golden or regular sprite.
 */
#include "quillo/view/widgets/prize_views.h"

#include <array>

#include "base/field_table.h"
#include "engine/render/image.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(PrizeCardView, (Component), PrizeIcon_, QuantityText_);

void PrizeCardView::SetPrize(Prize prize) {
    constexpr const char* CurrencyGroup = "1";
    // Indexed by the value of Prize, so the order must follow the enum: Gems is 1 and takes "7".
    constexpr std::array ImageIdByPrize{"5", "7", "6"};

    PrizeIcon_->SetActive(true);
    QuantityText_->SetActive(true);
    // An undefined prize would index past the array; it leaves the icon visible with the image it
    // had.
    if (!IsDefined(prize)) return;
    PrizeIcon_->ShowImage(CurrencyGroup, ImageIdByPrize[static_cast<int>(prize)]);
}

FIELD_TABLE(ChestPrizeModalView, (Component), ChestImage_, RegularChest_, GoldenChest_, MysteryCollectibles_);

void ChestPrizeModalView::Setup(bool golden, bool showMysteryCollectibles) {
    ChestImage_->SetSprite(golden ? GoldenChest_ : RegularChest_);
    for (const Handle<GameObject>& collectible : MysteryCollectibles_) collectible->SetActive(showMysteryCollectibles);
}

}  // namespace Velkor::Quillo::View
