/*
 * Fills the items of a prize list with amounts, packs, features, categories, avatars and
 * collectibles. The fill methods here write the labels, hand the view its data and return the item
 * itself, so that calls can be chained. Feature items are driven by one table, which also tells
 * callers whether a feature has a look. Items may be filled more than once as rows are recycled,
 * so a fill has to hide what an earlier one showed, and the avatar item has to replace a loader
 * that has removed itself.
 */
#include "quillo/controller/premio/prize_item_controllers.h"

#include <algorithm>
#include <array>

#include "base/field_table.h"
#include "quillo/controller/shop/shop_extensions.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/premio/prize_item_views.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::Controller {

using Domain::FeatureType;
using Engine::IAudioManager;
using Service::TextKey;

namespace {

struct FeatureLook {
    // Mode and EventMode both show the mode icon; they differ in the icon's offset and in whether
    // the name is shown by default.
    enum Kind { Mode, EventMode, Tab };

    FeatureType Feature;
    Kind Is;
    TextKey Name;
};

// A feature without a row here has no look: Init passes it over and HasLook returns false. A
// feature added here must also be accepted by ToViewState, which Init calls for items that have a
// view.
constexpr std::array FeatureLooks{
    FeatureLook{FeatureType::Arcade, FeatureLook::EventMode, TextKey::xp_road_game_mode_text_1},
    FeatureLook{FeatureType::Marathon, FeatureLook::EventMode, TextKey::xp_road_game_mode_text_2},
    FeatureLook{FeatureType::Consensus, FeatureLook::Mode, TextKey::xp_road_game_mode_text_3},
    FeatureLook{FeatureType::PalavraSecreta, FeatureLook::Mode, TextKey::xp_road_game_mode_text_4},
    FeatureLook{FeatureType::Zen, FeatureLook::Mode, TextKey::xp_road_game_mode_text_5},
    FeatureLook{FeatureType::AbaRanking, FeatureLook::Tab, TextKey::xp_road_new_tab_text_2},
    FeatureLook{FeatureType::AbaEventos, FeatureLook::Tab, TextKey::xp_road_new_tab_text_3},
    FeatureLook{FeatureType::Missoes, FeatureLook::Tab, TextKey::xp_road_missions},
};

// A hidden icon keeps its old layout, which does no harm because the layout is set again whenever
// the icon is shown.
void ShowIcon(const Handle<View::DsLayoutChanger>& icon, bool shown, FeatureType feature) {
    if (!icon) return;
    icon->SetActive(shown);
    if (shown) icon->ChangeTo(feature);
}

void ShowName(const Handle<Engine::TextController>& label, bool shown, TextKey name) {
    if (!label) return;
    label->SetActive(shown);
    if (shown) label->SetTextKey(name);
}

}  // namespace

View::FeatureTypeIconView::FeatureType XpRoadExtensions::ToViewState(FeatureType feature) {
    using ViewFeature = View::FeatureTypeIconView::FeatureType;
    // Tested before the match by name, so these two give Unknown whatever names the view's enum
    // has.
    if (feature == FeatureType::Ranking || feature == FeatureType::AllCategories) return ViewFeature::Unknown;
    // The enums are matched by name and not by number, so their orders may differ, but renaming a
    // value on one side alone leads to the throw below.
    if (const auto sameName = ParseEnum<ViewFeature>(EnumName(feature)); sameName && IsDefined(feature))
        return *sameName;
    throw ArgumentOutOfRangeError("feature");
}

FIELD_TABLE(PremioItemController, (Component), (PremioText_, Optional), (PremioTextVariable_, Optional),
            PremioItemView_);

Handle<PremioItemController> PremioItemController::Init(const Handle<IAudioManager>& audioManager, int quantidade) {
    if (PremioText_) PremioText_->SetNumber(quantidade);
    if (PremioTextVariable_) PremioTextVariable_->SetVariables({std::to_string(quantidade)});
    PremioItemView_->Setup(audioManager, quantidade);
    return this;
}

FIELD_TABLE(ShopPackItemController, (PremioItemController));

// Sets the look only; the amount comes from Init. The layout is chosen by the name of the view
// state, so the view's layouts must bear the names of that enum. With a view of another type the
// item is left as it is.
Handle<ShopPackItemController> ShopPackItemController::SetProduct(const Ref<Domain::Product>& product) {
    if (const auto view = PremioItemView_.As<View::ShopPackItemView>()) {
        view->ChangeLayout(EnumName(ShopCardExtentions::ToViewState(*product)));
    }
    return this;
}

FIELD_TABLE(FeatureItemController, (Component), (GameModeIconDsLayoutChanger_, Optional),
            (FeatureIconDsLayoutChanger_, Optional), (OffsetIcon_, Optional), (GameModeText_, Optional),
            (TextControllerTab_, Optional), (TextControllerModeName_, Optional), (FeatureItemView_, Optional),
            ForceShowGameModeTitle_);

// For Arcade, an event mode, the mode icon is shown, the tab icon and tab name are hidden, the
// offset is "EventModes", and the mode name appears only if ForceShowGameModeTitle_ is set. For
// Zen the offset is "NormalModes" and the name is always shown.
Handle<FeatureItemController> FeatureItemController::Init(FeatureType featureType,
                                                          const Handle<IAudioManager>& audioManager) {
    const auto look = std::ranges::find(FeatureLooks, featureType, &FeatureLook::Feature);
    // Nothing has been touched yet, so a reused item would go on showing its previous feature.
    // Such a fill therefore needs an item that still looks as its template made it.
    if (look == FeatureLooks.end()) return this;

    const bool isMode = look->Is != FeatureLook::Tab;
    ShowIcon(GameModeIconDsLayoutChanger_, isMode, featureType);
    ShowIcon(FeatureIconDsLayoutChanger_, !isMode, featureType);
    // Tabs take the "EventModes" offset too, since the test singles out plain modes.
    if (OffsetIcon_) OffsetIcon_->ChangeTo(look->Is == FeatureLook::Mode ? "NormalModes" : "EventModes");
    ShowName(TextControllerTab_, !isMode, look->Name);
    ShowName(TextControllerModeName_, look->Is == FeatureLook::Mode || (isMode && ForceShowGameModeTitle_), look->Name);
    if (GameModeText_) GameModeText_->SetActive(isMode);
    if (FeatureItemView_) FeatureItemView_->Setup(XpRoadExtensions::ToViewState(featureType), audioManager);
    return this;
}

// Searches the same table as Init, so a caller can learn before choosing an item whether the fill
// will replace its look.
bool FeatureItemController::HasLook(FeatureType featureType) {
    return std::ranges::find(FeatureLooks, featureType, &FeatureLook::Feature) != FeatureLooks.end();
}

FIELD_TABLE(CategoryItemController, (Component), CategoryText_, ItemViewBase_);

Handle<CategoryItemController> CategoryItemController::Init(const Ref<Domain::Categoria>& categoria,
                                                            const Handle<IAudioManager>& audioManager) {
    CategoryText_->SetText(categoria->Nome);
    ItemViewBase_->Setup(audioManager);
    return this;
}

FIELD_TABLE(AvatarItemController, (Component), ItemViewBase_, Avatar_);

Handle<AvatarItemController> AvatarItemController::Init(const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                        const Handle<IAudioManager>& audioManager,
                                                        const Ref<Domain::AvatarIdentificavel>& avatar) {
    ItemViewBase_->Setup(audioManager);
    // With selfDestruct the loader goes once its work is done, so it must be fetched through
    // Loader() at each fill and not read from Avatar_.
    Loader()->Setup()->Init(avatar->Url, Bind(imageFetcherService, &Service::IImageFetcherService::FetchPlayerAvatar),
                            /*minTimeInScreen=*/0, /*selfDestruct=*/true);
    return this;
}

// Gives a loader that can still be used. While the present one lives, its object and settings are
// noted, because they can't be asked of it later; once it is spent, a new one is added to the same
// object with those settings. The first fill must find Avatar_ alive, or LoaderSettings_ is empty
// and value() throws.
Handle<Engine::LazyImageController> AvatarItemController::Loader() {
    if (Avatar_ && !Avatar_->IsSpent()) {
        Picture_ = Avatar_->GetObject();
        LoaderSettings_ = Avatar_->DesignerSettings();
        return Avatar_;
    }
    // The item is filled again after its loader went with the last picture.
    Avatar_ = Engine::LazyImageController::AddTo(Picture_, LoaderSettings_.value());
    return Avatar_;
}

FIELD_TABLE(CollectiblePrizeCardController, (Component), CollectiblePrizeCardView_, (CollectibleName_, Optional));

Handle<CollectiblePrizeCardController> CollectiblePrizeCardController::Setup(
    const Ref<Domain::CollectibleResumo>& collectible, const Handle<IAudioManager>& audioManager, Action<> onCollect) {
    if (CollectibleName_) CollectibleName_->SetText(collectible->Nome);
    CollectiblePrizeCardView_->Setup(collectible->Identificador, audioManager, std::move(onCollect));
    return this;
}

}  // namespace Velkor::Quillo::Controller
