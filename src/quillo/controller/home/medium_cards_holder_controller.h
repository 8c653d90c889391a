#pragma once

#include "quillo/controller/home/home_cards_holder.h"
#include "quillo/domain/feature/feature.h"

namespace Velkor::Tamsel::Pellum {
class ILocaleService;
}

namespace Velkor::Quillo::Domain {
class Desafio;
class LadderResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class LogoView;
}

namespace Velkor::Quillo::Controller {

class CarrosselCardsController;
class DesafioItemController;
class HomeLadderCardController;
class HomeMarathonCardController;
class MissionsButtonController;
class UnlockableFeatureCardController;

/// Stands in for the suggestions until the player's level has opened any.
class NoCardsPlaceholderController : public Component {
    REFLECTED(NoCardsPlaceholderController);

public:
    Handle<NoCardsPlaceholderController> Init(const Ref<Tamsel::Pellum::ILocaleService>& localeService);

private:
    Handle<Engine::TextController> TextController_;
    Handle<View::LogoView> Logo_;
};

/// The strip of suggestions: a promotion, the missions, the modes that are open or soon will be, and opponents.
class MediumCardsHolderController : public HomeCardsHolder {
    REFLECTED(MediumCardsHolderController);

public:
    /// Where the cards lead.
    struct Actions {
        Action<> ShowMissionsContent;
        Action<Ref<Domain::Desafio>> OpenDesafio;
        Action<Ref<Domain::LadderResumo>> OpenLadderScene;
        Action<> OpenMarathonScene;
        Action<> OpenConsensusScene;
        Action<> OpenSecretWordScene;
        /// From a mode that is still locked.
        Action<> OpenShop;
    };

    Handle<MediumCardsHolderController> Init(const Handle<Tamsel::Engine::BaseScene>& scene,
                                             const Handle<CarrosselCardsController>& carrosselCardsController,
                                             Actions actions, bool firstTimeMissions);
    /// Replaces all cards; see Build. Throws InvalidOperationError before Init.
    Task<bool> MontarScrollDeSugestoes();

private:
    Task<ServiceResponse<>> CriaCards();
    /// Null unless the feature is open or previewed.
    Ref<Domain::Feature> ShownFeature(Domain::FeatureType type) const;
    void CreateMissionsCard();
    void CreateLadderCard();
    void CreateMarathonCard();
    void CreateSecretWordCard();
    void CreateConsensusCard();
    void CreateModeCard(Domain::FeatureType type, const Handle<UnlockableFeatureCardController>& cardTemplate,
                        const Action<>& open);
    void CreateDesafioCard(const Ref<Domain::Desafio>& desafio);

    Handle<RectTransform> DesafioHolder_;
    Handle<DesafioItemController> DesafioTemplate_;
    Handle<HomeLadderCardController> LadderTemplate_;
    Handle<HomeMarathonCardController> MarathonTemplate_;
    Handle<UnlockableFeatureCardController> ConsensusTemplate_;
    Handle<UnlockableFeatureCardController> SecretWordTemplate_;
    Handle<MissionsButtonController> MissionsTemplate_;
    Handle<NoCardsPlaceholderController> NoCardsPlaceholderController_;

    Handle<CarrosselCardsController> CarrosselCardsController_;
    Ref<Domain::PlayerLocal> PlayerLocal_;
    Actions Actions_;
    bool FirstTimeMissions_ = false;
};

}  // namespace Velkor::Quillo::Controller
