/*
 * Fills the portraits and the cards of a ladder's challengers. The selector makes one icon per
 * step, in the order of the ladder's steps, so an icon's index is also its step's index, and the
 * pointer relies on that. A tap goes from the icon's button to ButtonAction, which tells the owner
 * first and then moves the pointer. Cards know nothing of the icons; each is filled from a single
 * step.
 */
#include "quillo/controller/ladder/challenger_controllers.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/controls/button.h"
#include "quillo/controller/ladder/ladder_extensions.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"

namespace Velkor::Quillo::Controller {

using Domain::LadderStepStatus;
using Service::IImageFetcherService;

namespace {

constexpr int DifficultyPerPoint = 10;

void LoadPortrait(Engine::LazyImageController& image, const std::string& url,
                  const Ref<IImageFetcherService>& fetcher) {
    // Thumbnails and full pictures go through the same fetch method; only the url differs.
    image.Setup()->Init(url, Bind(fetcher, &IImageFetcherService::FetchLadderFull), /*minTimeInScreen=*/0,
                        /*selfDestruct=*/true);
}

}  // namespace

FIELD_TABLE(ChallengerIconItemController, (Component), ChallengerIcon_, ActionButton_, IconItemView_);

void ChallengerIconItemController::Init(const Ref<Domain::Step>& step, StepAction buttonAction,
                                        const Handle<Engine::IAudioManager>& audioManager,
                                        const Ref<IImageFetcherService>& imageFetcherService) {
    // The handler runs long after Init has returned, so it captures copies of the step, the action
    // and the audio manager.
    ActionButton_->OnClick.Add(Bind(this, [=] {
        audioManager->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        buttonAction(step);
    }));
    LoadPortrait(*ChallengerIcon_, step->Challenger->AvatarThumb, imageFetcherService);
    IconItemView_->SetBackground(LadderExtensions::ToViewState(step->Status));
}

void ChallengerIconItemController::Selected(bool selected) {
    IconItemView_->SetSelected(selected);
}

FIELD_TABLE(ChallengerIconSelectorController, (Component), ChallengerHolder_, IconTemplate_);

void ChallengerIconSelectorController::Init(const Ref<Domain::Ladder>& ladder, StepAction onSelectedOption,
                                            const Ref<IImageFetcherService>& imageFetcherService,
                                            const Handle<Engine::IAudioManager>& audioManager) {
    Ladder_ = ladder;
    OnSelectedOption_ = std::move(onSelectedOption);
    // With no step marked Atual the pointer goes to the last one, index 4 of 5. An empty ladder
    // gives -1, which matches no icon.
    int current = Lists::Count(ladder->Steps) - 1;
    for (const auto& step : ladder->Steps) {
        // The number of icons made so far is the index of the one about to be made: 2 while the
        // third is being set up. The test therefore has to stay ahead of the push_back below.
        if (step->Status == LadderStepStatus::Atual) current = Lists::Count(ChallengerIconItemControllers_);
        const auto icon = Instantiate(IconTemplate_, ChallengerHolder_);
        icon->Init(step, Bind(this, &ChallengerIconSelectorController::ButtonAction), audioManager,
                   imageFetcherService);
        ChallengerIconItemControllers_.push_back(icon);
    }
    SetPointerPos(current);
}

void ChallengerIconSelectorController::SetPointerPos(int index) {
    int position = 0;
    // Every icon is told, not just the new one, so the old selection is cleared in the same pass.
    for (const auto& icon : ChallengerIconItemControllers_) icon->Selected(position++ == index);
}

void ChallengerIconSelectorController::ButtonAction(const Ref<Domain::Step>& step) {
    OnSelectedOption_(step);
    SetPointerPos(Lists::IndexOf(Ladder_->Steps, step));
}

FIELD_TABLE(ChallengerInfoController, (Component), ChallengerInfo_, NameText_, InfoText_, Dificuldade_,
            ChallengerIcon_);

void ChallengerInfoController::Init(const Ref<Domain::Step>& step,
                                    const Ref<IImageFetcherService>& imageFetcherService) {
    const bool locked = step->Status == LadderStepStatus::Bloqueado;
    const Domain::Challenger& challenger = *step->Challenger;
    // Integer division drops the remainder: a Dificuldade of 47 shows as 4, and anything from 0 to
    // 9 as 0.
    ChallengerInfo_->Setup(locked, challenger.Dificuldade / DifficultyPerPoint);
    NameText_->SetText(challenger.NomeCompleto);
    InfoText_->SetText(challenger.Descricao);
    LoadPortrait(*ChallengerIcon_, challenger.AvatarFull, imageFetcherService);
    InfoText_->SetActive(!locked);
    Dificuldade_->SetActive(!locked);
}

}  // namespace Velkor::Quillo::Controller
