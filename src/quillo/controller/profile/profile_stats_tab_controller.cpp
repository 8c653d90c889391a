/*
 * Fills the panels of all modes, builds a carousel with one toggle for each, and keeps one panel
 * visible. A card that gains focus switches its toggle on; the toggle's handler moves the carousel
 * to that index, logs the view and swaps the panels. Focus and direct taps thus share one path.
 */
#include "quillo/controller/profile/profile_stats_tab_controller.h"

#include "base/field_table.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/general/quillo_infinite_scroll.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/corvex/design_system/ds_button.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;

FIELD_TABLE(ProfileStatsBtnController, (Engine::QuilloInfiniteScrollItem), DsToggle, TextController_);
FIELD_TABLE(ProfileStatsTabController, (Component), ModeToggleGroup_, ProfileStatsBtnController_,
            ProfileStatsClassicController_, MarathonStatsController_, ZenStatsController_,
            PalavraSecretaStatsController_, LadderStatsController_, ProfileStatsConsensusController_,
            QuilloInfiniteScroll_);

Handle<ProfileStatsBtnController> ProfileStatsBtnController::Init(GameMode gameMode) {
    // For Unknown the text and the layout stay as they are in the template.
    if (gameMode != GameMode::Unknown) {
        TextController_->SetTextKey(Engine::GameModeExtensions::ToGameModeNameKey(gameMode));
        // The enumerator's name serves as the layout's name, so renaming a mode also means
        // changing the layouts and the list in OnValidate.
        DsToggle->ChangeTo(EnumName(gameMode));
    }
    OnFocus = Bind(this, [this] { DsToggle->SetIsOn(true); });
    // The toggle accepts input only while its card is idle.
    CardStateChanged.Add(Bind(this, [this] { DsToggle->SetInteractable(CardState == Engine::cardState::Idle); }));
    return this;
}

void ProfileStatsBtnController::OnDisable() {
    // In the pool it is outside its group, and would come back switched on whatever has been chosen meanwhile.
    DsToggle->SetIsOnWithoutNotify(false);
}

void ProfileStatsBtnController::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, DsToggle, {"Classic", "Zen", "Marathon", "Ladder", "SecretWord", "Consensus"});
}

Handle<ProfileStatsTabController> ProfileStatsTabController::Init(
    const Ref<Domain::Profile>& profile, const Ref<Service::IQuilloAnalyticsService>& analyticsService,
    const Handle<Engine::IAudioManager>& audioManager) {
    AnalyticsService_ = analyticsService;
    // The position here becomes the card index: classic is 0, marathon 1 and Zen 4. Classic has to
    // stay first, to match the starting card and the panel shown below.
    ProfileStatcontrollers_ = {
        ProfileStatsClassicController_->Init(profile->Stats),
        MarathonStatsController_->Init(profile->StatsMarathon),
        PalavraSecretaStatsController_->Init(profile->StatsPalavraSecreta),
        ProfileStatsConsensusController_->Init(profile->StatsConsensus),
        ZenStatsController_->Init(profile->StatsZen),
        LadderStatsController_->Init(profile->StatsLadder),
    };
    for (int index = 0; const Panel& panel : ProfileStatcontrollers_) {
        // The callback holds its own copies of the panel and the index, so it does not depend on
        // the loop's variables when it runs.
        QuilloInfiniteScroll_->AddToList(
            Bind(this, [this, panel, index] { InstantiateToggle(panel, panel->Stats()->GameMode, index); }));
        ++index;
    }
    QuilloInfiniteScroll_->Init(audioManager, /*startingCardIndex=*/0);
    // Opens the panel without waiting for a toggle. If the classic toggle switches on afterwards,
    // Show finds the panel current and returns.
    Show(ProfileStatsClassicController_);
    return this;
}

void ProfileStatsTabController::InstantiateToggle(const Panel& panel, GameMode gameMode, int index) {
    const auto toggle =
        Instantiate(ProfileStatsBtnController_, QuilloInfiniteScroll_->PoolHolder)->Init(gameMode)->DsToggle;
    toggle->SetGroup(ModeToggleGroup_);
    toggle->OnValueChanged.Add(Bind(this, [this, panel, gameMode, index](bool isOn) {
        // The toggle being switched off also reports a change, which is ignored. If the carousel
        // refuses the index, neither the analytics nor the panel changes.
        if (!isOn || !QuilloInfiniteScroll_->TryGoToIndex(index)) return;
        AnalyticsService_->profile_view_statistics(gameMode);
        Show(panel);
    }));
}

void ProfileStatsTabController::Show(const Panel& panel) {
    // Choosing the current panel again neither replays its intro nor resets its scroll.
    if (panel == CurrentProfileStatsController_) return;
    // There is no current panel on the first call.
    if (CurrentProfileStatsController_) CurrentProfileStatsController_->Hide();
    panel->Show();
    CurrentProfileStatsController_ = panel;
}

}  // namespace Velkor::Quillo::Controller
