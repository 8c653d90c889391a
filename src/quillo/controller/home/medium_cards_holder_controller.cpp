/*
 * Builds the strip of suggestions: promotions, missions, the special modes and the desafios. Init
 * stores the scene, the carousel and the actions, and has to run before MontarScrollDeSugestoes,
 * which lets Build run CriaCards. That method loads the desafios, replaces all cards and shows a
 * placeholder if none came out. ShownFeature decides for each feature whether the player gets to
 * see a card at all.
 */
#include "quillo/controller/home/medium_cards_holder_controller.h"

#include "base/field_table.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/home/cards/mode_card_controllers.h"
#include "quillo/controller/home/carrossel_cards_controller.h"
#include "quillo/controller/launch/launch_extensions.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/view/widgets/logo_view.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Tamsel::Pellum::ILocaleService;

FIELD_TABLE(NoCardsPlaceholderController, (Component), TextController_, Logo_);
FIELD_TABLE(MediumCardsHolderController, (HomeCardsHolder), DesafioHolder_, DesafioTemplate_, LadderTemplate_,
            MarathonTemplate_, ConsensusTemplate_, SecretWordTemplate_, MissionsTemplate_,
            NoCardsPlaceholderController_);

Handle<NoCardsPlaceholderController> NoCardsPlaceholderController::Init(const Ref<ILocaleService>& localeService) {
    TextController_->SetTextKey(TextKey::xp_road_1st_home_intro_text);
    // The logo depends on the language of the player's locale, so it is picked at run time.
    Logo_->SetLogo(LaunchExtensions::LanguageToLogo(localeService->Locale()->Language));
    return this;
}

Handle<MediumCardsHolderController> MediumCardsHolderController::Init(
    const Handle<Tamsel::Engine::BaseScene>& scene, const Handle<CarrosselCardsController>& carrosselCardsController,
    Actions actions, bool firstTimeMissions) {
    InitHolder(scene);
    CarrosselCardsController_ = carrosselCardsController;
    Actions_ = std::move(actions);
    // Kept for later, because the missions card is made anew on each rebuild and receives this
    // same value every time.
    FirstTimeMissions_ = firstTimeMissions;
    PlayerLocal_ = scene->GetService<IAccountService>()->PlayerLocal();
    NoCardsPlaceholderController_->Init(scene->GetService<ILocaleService>());
    return this;
}

Task<bool> MediumCardsHolderController::MontarScrollDeSugestoes() {
    if (!Initialized()) throw InvalidOperationError("Tentando instanciar cards de sugestoes sem inicializar holder");
    return Build(Bind(this, &MediumCardsHolderController::CriaCards));
}

Task<ServiceResponse<>> MediumCardsHolderController::CriaCards() {
    const auto response = co_await Scene().GetService<IPartidaService>()->GetDesafios();
    // Nothing has been destroyed yet, so a failed load leaves the old cards in place.
    if (IsDestroyed() || !response.Ok) co_return response;

    DestroyCards();
    // The promotion cards are also in CardList_, so DestroyCards has just destroyed them. The
    // carousel must drop its own references before it creates new ones.
    CarrosselCardsController_->ForgetCards();
    const auto promotions = co_await CarrosselCardsController_->CreateCarrossel();
    // The second wait gives the holder another chance to be destroyed, so the check is repeated
    // before CardList_ is touched.
    if (IsDestroyed()) co_return response;
    // Putting the promotions into the shared list lets the next DestroyCards remove them along
    // with the rest. They go in before the other cards, which are added behind them.
    CardList_.insert(CardList_.end(), promotions.begin(), promotions.end());

    CreateMissionsCard();
    CreateLadderCard();
    CreateMarathonCard();
    CreateSecretWordCard();
    CreateConsensusCard();
    // Desafios come last. Two promotions, missions, a ladder and three desafios make seven cards
    // in that order, if the other modes are hidden and the XP road is off.
    for (const auto& desafio : response.Data) CreateDesafioCard(desafio);
    // Counts the cards made, not the desafios received: with the XP road on, three desafios yield
    // no card, and the placeholder can still appear.
    NoCardsPlaceholderController_->SetActive(CardList_.empty());
    co_return response;
}

// Gives null when the feature is neither unlocked nor due for a preview, and callers then make no
// card. A feature that comes back may still be locked.
Ref<Feature> MediumCardsHolderController::ShownFeature(FeatureType type) const {
    const auto feature = Scene().GetService<IFeatureService>()->GetFeature(type);
    return feature->IsUnlocked(PlayerLocal_) || feature->ShouldShowPreview(PlayerLocal_) ? feature : nullptr;
}

void MediumCardsHolderController::CreateMissionsCard() {
    const auto feature = ShownFeature(FeatureType::Missoes);
    if (!feature) return;
    // The missions card goes into the carousel beside the promotions, whereas the mode and desafio
    // cards go into DesafioHolder_.
    const auto card = AddCard(MissionsTemplate_, CarrosselCardsController_);
    card->Init(PlayerLocal_, feature, Scene().GetService<IMissionService>()->MissionResumo(),
               Actions_.ShowMissionsContent, Audio(), LastIndex(), FirstTimeMissions_);
}

void MediumCardsHolderController::CreateLadderCard() {
    const auto ladders = Scene().GetService<ILadderService>();
    const auto feature = ShownFeature(FeatureType::Arcade);
    // An unlocked feature is not enough, because the card needs an active ladder to present. The
    // marathon's card likewise needs a summary.
    if (!feature || !ladders->PossuiLadderAtiva()) return;
    const auto card = AddCard(LadderTemplate_, DesafioHolder_);
    card->Init(ladders, Audio(), PlayerLocal_, feature, Actions_.OpenLadderScene,
               Scene().GetService<IImageFetcherService>(), LastIndex(), Actions_.OpenShop);
}

void MediumCardsHolderController::CreateMarathonCard() {
    const auto marathon = Scene().GetService<IMarathonService>();
    const auto feature = ShownFeature(FeatureType::Marathon);
    if (!feature || !marathon->PossuiMarathonResumo()) return;
    const auto card = AddCard(MarathonTemplate_, DesafioHolder_);
    card->Init(marathon, Audio(), PlayerLocal_, feature, Actions_.OpenMarathonScene, LastIndex(), Actions_.OpenShop);
}

void MediumCardsHolderController::CreateSecretWordCard() {
    CreateModeCard(FeatureType::PalavraSecreta, SecretWordTemplate_, Actions_.OpenSecretWordScene);
}

void MediumCardsHolderController::CreateConsensusCard() {
    CreateModeCard(FeatureType::Consensus, ConsensusTemplate_, Actions_.OpenConsensusScene);
}

// Serves the modes that need nothing beyond their feature, so the template and the action to open
// are all that differ between them.
void MediumCardsHolderController::CreateModeCard(FeatureType type,
                                                 const Handle<UnlockableFeatureCardController>& cardTemplate,
                                                 const Action<>& open) {
    const auto feature = ShownFeature(type);
    if (!feature) return;
    const auto card = AddCard(cardTemplate, DesafioHolder_);
    card->Init(PlayerLocal_, Audio(), feature, LastIndex(), open, Actions_.OpenShop);
}

void MediumCardsHolderController::CreateDesafioCard(const Ref<Desafio>& desafio) {
    // The XP road replaces the desafios: while it is enabled, each call returns here and the
    // loaded desafios go unused.
    if (Scene().GetService<IConfigService>()->Config()->XpRoadConfig->Enabled) return;
    const auto card = AddCard(DesafioTemplate_, DesafioHolder_);
    card->Init(desafio, Scene().GetService<IImageFetcherService>(), Audio(), Actions_.OpenDesafio, LastIndex());
}

}  // namespace Velkor::Quillo::Controller
