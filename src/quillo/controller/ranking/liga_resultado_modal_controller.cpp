/*
 * Shows how a league ended for the player, with one subclass for each outcome. The base Init
 * stores the result, wires the buttons, prepares the prize view and the current tier's emblem, and
 * calls the virtual Setup last for the texts and layout of the outcome. Show, Collect and Hide
 * then pass on to the prize view. The middle classes add what several outcomes share: a position,
 * and a move between tiers.
 */
#include "quillo/controller/ranking/liga_resultado_modal_controller.h"

#include "base/field_table.h"
#include "base/format.h"
#include "quillo/controller/premio/premios_holder_controller.h"
#include "quillo/controller/ranking/ranking_extensions.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/premio/premio_view.h"
#include "quillo/view/ranking/liga_resultado_modal_views.h"
#include "quillo/view/ranking/ranking_item_views.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;
using PremioViewSceneType = View::PremioView::PremioViewSceneType;

// The prize holder is the one field marked optional; MayHavePremiacao tells whether a dialog has
// it. LigaResultado_ and Scene_ are not listed, as Init sets them.
FIELD_TABLE(LigaResultadoModalController, (Component), Frame_, PremioView_, (PremiosHolderController_, Optional),
            BackHomeButton_, CloseButton_, TierIconView_);

void LigaResultadoModalController::Init(const Ref<Domain::LigaResultado>& ligaResultado,
                                        const Handle<NavigableScene>& scene, float bannerSize, Action<> onBackClick,
                                        Action<> onCollectClick) {
    LigaResultado_ = ligaResultado;
    Scene_ = scene;
    // Only the upper y offset changes: a banner of 50 gives -100, and x is kept. The value is
    // assigned, not added, so a repeated Init does not move the frame further.
    Frame_->SetOffsetMax({Frame_->OffsetMax().x, -2 * bannerSize});

    const auto audio = scene->GetManager<Engine::IAudioManager>();
    BackHomeButton_->Init(std::move(onCollectClick), audio);
    CloseButton_->Init(std::move(onBackClick), audio);
    // The holder has to be checked before each use, since a dialog can lack it.
    if (MayHavePremiacao()) {
        PremiosHolderController_->Init(*scene, *scene, ligaResultado->PremiacaoRecebida, scene->AnalyticsIdentifier(),
                                       Domain::GameMode::Unknown, /*isPremioLevelUp=*/false);
    }
    // The default is a prize view without a chest. It has to come before Setup, where a subclass
    // may replace it.
    PremioView_->Setup(PremioViewSceneType::NoChestWithButtons, nullptr, /*isGoldenChest=*/false,
                       /*hasDoubleReward=*/false);
    ShowEmblem(TierIconView_, ligaResultado->TierAtual);
    // Has to stay last: the overrides use the result, the scene and the prize view prepared above.
    Setup();
}

void LigaResultadoModalController::Show() {
    PremioView_->Show();
}

void LigaResultadoModalController::Collect(Action<> onComplete) {
    PremioView_->Collect(std::move(onComplete));
}

void LigaResultadoModalController::Hide(Action<> onComplete) {
    PremioView_->Hide(std::move(onComplete));
    // Called right after the hide is requested, not from onComplete.
    if (MayHavePremiacao()) PremiosHolderController_->ForceCollectUpdate();
}

// Usable only after Init, as it needs both the scene and the result.
std::string LigaResultadoModalController::CurrentTierName() const {
    return Scene_->GetService<Service::ITextService>()->GetString(
        RankingExtensions::ToTextKey(LigaResultado_->TierAtual));
}

// Used for the current tier here and for the previous tier in dialogs about a move.
void LigaResultadoModalController::ShowEmblem(const Handle<View::TierIconView>& icon, Domain::TierLiga tier) {
    icon->SetIcon(RankingExtensions::ToTierItemView(tier), false);
}

// Derives straight from the base, as it shows no position; its message only needs the tier's name.
class BemVindoLigaResultadoModalController : public LigaResultadoModalController {
    REFLECTED(BemVindoLigaResultadoModalController);

private:
    void Setup() override { TextMessage_->SetVariables({CurrentTierName()}); }

    Handle<Engine::TextController> TextMessage_;
};

FIELD_TABLE(BemVindoLigaResultadoModalController, (LigaResultadoModalController), TextMessage_);

/// The result of a period that the player took part in, and so has a position in.
class PlacedLigaResultadoModalController : public LigaResultadoModalController {
    REFLECTED(PlacedLigaResultadoModalController);

protected:
    void ShowPosition() {
        // Position 7 reads "#7"; the ranking row below gets the same number.
        PlayerPosition_->SetText(Strings::Format("#{0}", LigaResultado_->Posicao));
        RankingItemView_->Setup(LigaResultado_->Posicao, /*isSelf=*/false, /*showPrize=*/true);
    }

    Handle<Engine::TextController> TextMessage_;

private:
    Handle<Engine::TextController> PlayerPosition_;
    Handle<View::RankingItemView> RankingItemView_;
};

FIELD_TABLE(PlacedLigaResultadoModalController, (LigaResultadoModalController), TextMessage_, PlayerPosition_,
            RankingItemView_);

// The player stays in the same tier. A top ranking changes the body text and the layout, while the
// tier decides the message, so the two choices are independent.
class MantidoLigaResultadoModalController : public PlacedLigaResultadoModalController {
    REFLECTED(MantidoLigaResultadoModalController);

private:
    void Setup() override {
        const bool top = LigaResultado_->TopRanking();
        BodyContentText_->SetTextKey(top ? TextKey::ranking_league_welcome_modal_text_body
                                         : TextKey::ranking_league_ending_modal_keep_ranking_body);
        MantidoLigaResultadoModalView_->SetLayout(top);
        ShowPosition();
        // Bronze replaces the whole message with a text of its own and passes no tier name. For
        // the other tiers the message keeps its key and only has the name filled in.
        if (LigaResultado_->TierAtual == Domain::TierLiga::Bronze) {
            TextMessage_->SetTextKey(TextKey::ranking_starter_league_ending_modal_keep_ranking_body);
        } else {
            TextMessage_->SetVariables({CurrentTierName()});
        }
    }

    Handle<Engine::TextController> BodyContentText_;
    Handle<View::MantidoLigaResultadoModalView> MantidoLigaResultadoModalView_;
};

FIELD_TABLE(MantidoLigaResultadoModalController, (PlacedLigaResultadoModalController), BodyContentText_,
            MantidoLigaResultadoModalView_);

/// The result of a move from one tier to another.
class MovedLigaResultadoModalController : public PlacedLigaResultadoModalController {
    REFLECTED(MovedLigaResultadoModalController);

protected:
    void ShowMove() {
        ShowPosition();
        // The current tier's emblem is already set by the base Init, so only the previous one is
        // missing.
        ShowEmblem(TierIconViewPrev_, LigaResultado_->TierAnterior);
        // The name appears twice, alone as a heading and inside the message; both give the new
        // tier.
        RankName_->SetText(CurrentTierName());
        TextMessage_->SetVariables({CurrentTierName()});
    }

private:
    Handle<Engine::TextController> RankName_;
    Handle<View::TierIconView> TierIconViewPrev_;
};

FIELD_TABLE(MovedLigaResultadoModalController, (PlacedLigaResultadoModalController), RankName_, TierIconViewPrev_);

class PromovidoLigaResultadoModalController : public MovedLigaResultadoModalController {
    REFLECTED(PromovidoLigaResultadoModalController);

private:
    void Setup() override {
        // The first time brings the chest, which replaces the view without one that Init prepared.
        if (LigaResultado_->PrimeiraVezNaLiga) {
            PremioView_->Setup(PremioViewSceneType::ChestWithButtons, nullptr, /*isGoldenChest=*/false,
                               /*hasDoubleReward=*/false);
        } else {
            // Without a reward only the button's text changes; its click action is still the
            // collect callback given to Init.
            BackHomeButton_->SetTextKey(TextKey::ladder_info_modal_complete_button);
            PromovidoLigaResultadoModalView_->SetNoReward();
        }
        // Common to both branches, since the move is shown with or without a reward.
        ShowMove();
    }

    Handle<View::PromovidoLigaResultadoModalView> PromovidoLigaResultadoModalView_;
};

FIELD_TABLE(PromovidoLigaResultadoModalController, (MovedLigaResultadoModalController),
            PromovidoLigaResultadoModalView_);

// A move down adds nothing to the shared display and keeps the default prize view without a chest.
class RebaixadoLigaResultadoModalController : public MovedLigaResultadoModalController {
    REFLECTED(RebaixadoLigaResultadoModalController);

private:
    void Setup() override { ShowMove(); }
};

// The class has no fields of its own, so its table names only the parent.
FIELD_TABLE(RebaixadoLigaResultadoModalController, (MovedLigaResultadoModalController));

}  // namespace Velkor::Quillo::Controller
