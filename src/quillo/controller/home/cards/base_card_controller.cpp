/*
 * Wires a card's single button to one action and plays the card's staggered entrance. SetupCard
 * has to run first: it stores the audio manager that Click and the entry sound use, and raises the
 * flag that Show checks. From then on a tap goes through Click, which raises OnCardClicked before
 * the sound and the action.
 */
#include "quillo/controller/home/cards/base_card_controller.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/view/widgets/show_in_sequence_view.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;

namespace {

constexpr float EntranceSeconds = 0.5f;
constexpr float EntranceGapSeconds = 0.1f;

}  // namespace

FIELD_TABLE(BaseCardController, (Engine::QuilloInfiniteScrollItem), (ShowInSequenceView_, Optional), CardButton_);
FIELD_TABLE(CompositeCardController, (BaseCardController));

void BaseCardController::SetupCard(const Handle<IAudioManager>& audioManager, CardType type, Action<> onClick,
                                   bool clickAfterSound) {
    CardAudio_ = audioManager;
    Type_ = type;
    CardButton_->OnClick.Add(Bind(this, [this, onClick, clickAfterSound] { Click(onClick, clickAfterSound); }));
    DidSetup_ = true;
}

void BaseCardController::Click(const Action<>& onClick, bool clickAfterSound) {
    OnCardClicked.Invoke();
    // The action travels as the sound's callback here, while the path below starts the sound and
    // acts in the same call.
    if (clickAfterSound) return CardAudio_->PlaySound(Engine::SoundEffects::NavegacaoCliqueCard, onClick);
    CardAudio_->PlaySound(Engine::SoundEffects::NavegacaoCliqueCard);
    onClick();
}

void BaseCardController::Show(int index, Action<> onComplete, int maxCount) {
    if (!DidSetup_) throw InvalidOperationError("Mostrando card sem fazer seu setup");
    // The view is optional in the field table; a card without one gets no entrance, so onComplete
    // never runs and the entry sound stays silent.
    if (!ShowInSequenceView_) return;
    ShowInSequenceView_->Setup(index, std::move(onComplete), nullptr, EntranceSeconds, EntranceGapSeconds, maxCount);
}

void BaseCardController::ShowWithEntrySound(int index, int maxCount) {
    Show(index, Bind(this, [this] { CardAudio_->PlayNextCardEntrySfx(); }), maxCount);
}

void BaseCardController::SetCardClickable(bool clickable) {
    CardButton_->SetInteractable(clickable);
}

Handle<CompositeCardController> CompositeCardController::Init(const Handle<IAudioManager>& audioManager) {
    // Needed so that a later Show does not throw; the entrance itself is left to the caller.
    SetupCard(audioManager, CardType::Unknown, nullptr);
    return this;
}

}  // namespace Velkor::Quillo::Controller
