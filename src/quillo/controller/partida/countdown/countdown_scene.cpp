/*
 * Shows the letter, language and categories of the match's current round while a five-second timer
 * runs, then gives way to the round itself. DidLoad fills in the views and hands the timer its
 * callback, WillAppear waits for the entry animation, and only DidAppear starts the count. Pausing
 * and resuming the scene are passed on to the timer. When the time is up, StartGame carries the
 * same match over to the next scene.
 */
#include "quillo/controller/partida/countdown/countdown_scene.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_display.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/timer/timer_controller.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/round_intro/round_intro_views.h"
#include "quillo/view/widgets/show_in_sequence_view.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;

FIELD_TABLE(CountdownCategoryController, (Component), CategoryNameText_, ShowInSequenceView_, SkinSetupController_);
FIELD_TABLE(CountdownScene, (NavigableScene), LetterText_, LanguageText_, CategoryTemplate_, CategoryHolder_,
            TimerController_, CountDownView_, SkinSetupController_, GameModeSetupController_);

namespace {

constexpr TimeSpan CountdownTime = TimeSpan::FromSeconds(5);
constexpr float CardEntrySeconds = 0.3f;
constexpr float CardStaggerSeconds = 0.05f;

}  // namespace

Handle<CountdownCategoryController> CountdownCategoryController::Init(
    const Ref<Domain::PlayerCollectible>& playerCollectible, const std::string& categoryName, int index,
    Action<> onComplete) {
    SkinSetupController_->Setup(playerCollectible, nullptr);
    CategoryNameText_->SetText(categoryName);
    // `index` runs from 0 in the order of the categories and gives each card its own place in the
    // staggered entry.
    ShowInSequenceView_->Setup(index, std::move(onComplete), nullptr, CardEntrySeconds, CardStaggerSeconds);
    return this;
}

Task<> CountdownScene::DidLoad() {
    co_await NavigableScene::DidLoad();
    const Ref<Domain::Partida> partida = SceneData()->Partida;
    HeaderController()->Hide();
    CountDownView_->Setup();
    ShowRound(*partida);
    GameModeSetupController_->Init(partida->GameMode());
    SkinSetupController_->Setup(CollectiblesOf(partida->Player), CollectiblesOf(partida->Oponente));
    // This only arms the timer. The count begins in DidAppear, so the entry animation takes
    // nothing from the player's five seconds.
    TimerController_->Setup(CountdownTime, GetManager<IAudioManager>(),
                            GetManager<Tamsel::Plugins::IVibrationsManager>(), Bind(this, &CountdownScene::StartGame));
}

void CountdownScene::ShowRound(const Domain::Partida& partida) {
    LetterText_->SetText(partida.RodadaAtual->Letra);
    LanguageText_->SetText(partida.Language->Name);
    // One action is built here and handed to every card, so the sound plays once for each card
    // that enters.
    const Action<> playEntrySound = Bind(GetManager<IAudioManager>(), &IAudioManager::PlayNextCardEntrySfx);
    int index = 0;
    for (const auto& categoria : partida.RodadaAtual->Categorias) {
        Instantiate(CategoryTemplate_, CategoryHolder_)
            ->Init(partida.Player->PlayerPublico->Collectibles, categoria->Nome, index++, playEntrySound);
    }
}

Task<> CountdownScene::WillAppear() {
    // The returned task ends when the view calls the completer, which holds back the rest of the
    // appearance until the view has been shown.
    const TaskCompletionSource<> shown;
    CountDownView_->Show(shown.Completer());
    return shown.GetTask();
}

Task<> CountdownScene::DidAppear() {
    TimerController_->StartCountDown();
    // Asks for the round's scene while the count runs, instead of leaving that work to the moment
    // StartGame needs it.
    Assets::PrepareScene(RoundSceneData::NameOfScene());
    return NavigableScene::DidAppear();
}

Task<> CountdownScene::DidPause() {
    TimerController_->DidPause();
    return NavigableScene::DidPause();
}

Task<> CountdownScene::DidResume() {
    TimerController_->DidResume();
    return NavigableScene::DidResume();
}

void CountdownScene::StartGame() {
    // Replaces the countdown instead of pushing over it, so going back from the round cannot land
    // on a finished count.
    Replace(New<RoundSceneData>(SceneData()->Partida));
}

}  // namespace Velkor::Quillo::Controller
