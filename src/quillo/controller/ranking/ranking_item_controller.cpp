/*
 * Fills one ranking row from a player's entry: picture, position, name, points, prizes and
 * entrance. Init sets the texts, connects the row's button to the caller's action and makes one
 * prize element for each quantity that is not zero. It returns the row's own handle, so a list can
 * instantiate, initialise and keep a row in one expression.
 */
#include "quillo/controller/ranking/ranking_item_controller.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/domain/liga/player_ranking.h"
#include "quillo/domain/player/player_profile.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/widgets/show_in_sequence_view.h"

namespace Velkor::Quillo::Controller {

using Domain::PremioType;
using View::RankingPrize;

FIELD_TABLE(RankingItemPrizeController, (Component), PrizeView_, PrizeQuantity_);

void RankingItemPrizeController::Setup(RankingPrize rankingPrize, const std::string& quantity) {
    PrizeView_->Setup(rankingPrize);
    PrizeQuantity_->SetText(quantity);
}

FIELD_TABLE(RankingItemController, (Component), PlayerPosition_, PlayerNameText_, PlayerPointsText_, ActionButton_,
            ProfilePictureController_, RankingItemView_, ShowInSequenceView_, PrizeController_, PrizeHolder_);

Handle<RankingItemController> RankingItemController::Init(const Ref<Domain::PlayerRanking>& playerRanking,
                                                          const Ref<Domain::Premiacao>& premiacao,
                                                          const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                          const Ref<Service::ITextService>& textService,
                                                          const Handle<Engine::IAudioManager>& audioManager,
                                                          OpenProfile openProfile, bool isSelf, int index) {
    ProfilePictureController_->Init(playerRanking, imageFetcherService);
    PlayerPosition_->SetNumber(playerRanking->Posicao);
    PlayerNameText_->SetText(playerRanking->Profile->Username);
    PlayerPointsText_->SetText(
        textService->GetString(Service::PluralVariationTextKey::ranking_item_points, playerRanking->Pontuacao));
    // The lambda copies what it uses, because a click comes long after Init has returned and
    // references to its parameters would no longer be valid.
    ActionButton_->OnClick.Add(Bind(this, [=] {
        audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        openProfile(playerRanking);
    }));

    // A null `premiacao` adds no prizes. Otherwise the elements are created in the order gems,
    // coins, experience.
    if (premiacao) {
        AddPrize(RankingPrize::Gems, premiacao->QuantidadeDe(PremioType::Gems));
        AddPrize(RankingPrize::Coins, premiacao->QuantidadeDe(PremioType::Coins));
        AddPrize(RankingPrize::Experience, premiacao->QuantidadeDe(PremioType::Xp));
    }
    // The null test comes first, so PossuiPremios is not called on a null `premiacao` and the view
    // gets false.
    RankingItemView_->Setup(playerRanking->Posicao, isSelf, premiacao && premiacao->PossuiPremios());
    // The callback is bound to the audio manager, whose method it is, and not to this row.
    ShowInSequenceView_->Setup(index, Bind(audioManager, &Engine::IAudioManager::PlayNextCardEntrySfx));
    return this;
}

void RankingItemController::AddPrize(RankingPrize kind, int quantity) {
    // With 50 gems, 0 coins and 10 experience, the holder gets two elements, reading 50 and 10.
    if (quantity != 0) Instantiate(PrizeController_, PrizeHolder_)->Setup(kind, std::to_string(quantity));
}

}  // namespace Velkor::Quillo::Controller
