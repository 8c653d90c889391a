/*
 * Picks the home's next due hint and runs it to its end. CanShow rebuilds TutorialList_ from the
 * seen records, player, config and features, sorted by priority, and ShowTutorialStep starts the
 * front entry. An entry is a balloon on the shared tutorial overlay, a screen opened over the
 * home, or one leading to the other. Balloons end in FinishBalloon, which first undoes their
 * changes to the home; screens end through the action from BeginOverlayEntry. Either way
 * OnTutorialFinished reports the end, and IsOpen_ keeps a second entry from starting meanwhile.
 */
#include "quillo/controller/home/tutorial/home_trigger_tutorial_controller.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/match_cards_holder_controller.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/tutorial/home_modals_priority.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/timed_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/offer/i_offer_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;
using Domain::TimedTutorialType;
using Seen = Domain::TriggerTutorials;
using Tutorials = HomeTriggerTutorialController;

FIELD_TABLE(HomeTriggerTutorialController, (BaseTriggerTutorialController));

Handle<HomeTriggerTutorialController> HomeTriggerTutorialController::Init(
    const Handle<Tamsel::Engine::BaseScene>& scene, int orderInLayer,
    const Handle<HomeCardsHolder>& suggestionCardsHolder,
    const Handle<MatchCardsHolderController>& matchCardsHolderController, Action<Action<>> showIapOfferModal,
    Action<> onPlayerUpdated) {
    Scene_ = scene;
    SuggestionCardsHolder_ = suggestionCardsHolder;
    MatchCardsHolderController_ = matchCardsHolderController;
    ShowIapOfferModal_ = std::move(showIapOfferModal);
    OnPlayerUpdated_ = std::move(onPlayerUpdated);
    TutorialList_.clear();
    // The fields are set before the base Init, so anything it calls on this object finds them
    // ready.
    BaseTutorialController::Init(scene->GetService<ITutorialService>(), orderInLayer,
                                 scene->GetManager<Engine::IAudioManager>(),
                                 scene->GetManager<Tamsel::Engine::BackManager>());
    return this;
}

// Has to run before a tab balloon opens, since those read their target tab from TabBarController_.
// The buttons are collected once here, so a button added to the bar later would not end a balloon
// until this is called again.
void HomeTriggerTutorialController::SetNavigationButtons(const Handle<TabBarController>& tabBarController) {
    TabBarController_ = tabBarController;
    NavigationButtons_ = tabBarController->GetComponentsInChildren<Button>();
}

// Answers without building the list. A timed reminder is enough by itself, even when the trigger
// tutorials have nothing for the home.
bool HomeTriggerTutorialController::MayShow() {
    return TriggerTutorials()->CanShowOnHome(TutorialService->OnboardingTutorial()) ||
           TutorialService->GetAvailableTimedTutorialType() != TimedTutorialType::None;
}

bool HomeTriggerTutorialController::CanShow() {
    // The list is rebuilt on every call, so entries left over from an earlier Show are judged
    // again against the current records, cards and level instead of being shown stale.
    SetupTutorialList();
    return !IsOpen_ && !TutorialService->OnboardingTutorial()->Ongoing && !TutorialList_.empty();
}

void HomeTriggerTutorialController::SetupTutorialList() {
    using enum Domain::HomeModalsPriority::HomeModal;
    using Card = MatchCardController::MatchCardType;
    const auto seen = TriggerTutorials();
    const auto player = LocalPlayer();
    const auto config = Scene_->GetService<IConfigService>()->Config();
    const auto feature = [features = Scene_->GetService<IFeatureService>()](FeatureType type) {
        return features->GetFeature(type);
    };
    // The condition is worked out by the caller, so all checks run on every rebuild, and only due
    // entries get a priority and a place in the list. The show argument may be a member function
    // or a lambda, as Bind takes both.
    const auto add = [this](Domain::HomeModalsPriority::HomeModal modal, bool isDue, auto show) {
        if (isDue)
            TutorialList_.push_back({Bind(this, show), TutorialService->HomeModalsPriority()->GetPriority(modal)});
    };
    // Captures by copy, because the returned lambda runs long after this method has returned. The
    // records are those to mark as seen when the announcement closes.
    const auto announce = [this](FeatureType type, auto... records) {
        return [=, this] { ShowFeatureUnlocked(type, {records...}); };
    };
    const bool isPlayersTurn = IsFirstCardType(Card::YourTurn);
    const TimedTutorialType reminder = TutorialService->GetAvailableTimedTutorialType();

    TutorialList_.clear();
    // With a first card of type WaitingOpponent this entry can be due while OpponentChallenge
    // cannot. With YourTurn both can be, and the priorities decide between them.
    add(OngoingGames, seen->CanShowOngoingGames() && (isPlayersTurn || IsFirstCardType(Card::WaitingOpponent)),
        &Tutorials::ShowOngoingGames);
    add(OpponentChallenge, isPlayersTurn && seen->CanShowOpponentChallenge(), &Tutorials::ShowOpponentChallenge);
    add(EventsTabTutorial, seen->CanShowEventsTab(player, config, feature(FeatureType::AbaEventos)),
        &Tutorials::ShowEventsTabTutorial);
    // Closing this announcement writes two records, so the separate secret word info counts as
    // seen as well.
    add(SecretWordUnlocked, seen->CanShowSecretWordUnlockedInfo(player, config, feature(FeatureType::PalavraSecreta)),
        announce(FeatureType::PalavraSecreta, &Seen::FinishSecretWordUnlockedInfo, &Seen::FinishSecretWordInfo));
    add(ProfileTutorial, seen->CanShowProfile(player, config), &Tutorials::ShowProfile);
    add(SuggestionCards, seen->CanShowSuggestionCards(config), &Tutorials::ShowSuggestionCards);
    add(GameModesCarousel, seen->CanShowGameModesCarousel(config), &Tutorials::ShowGameModesCarousel);
    add(ResultCard, seen->CanShowResultCard() && IsFirstCardType(Card::Result), &Tutorials::ShowResultCard);
    add(LightningInfo, seen->CanShowLightiningInfo(), &Tutorials::ShowLightningInfoTutorial);
    add(CollectiblesTabTutorial, seen->CanShowCollectiblesTab(player, config), &Tutorials::ShowCollectiblesTabTutorial);
    add(ZenModeUnlocked, seen->CanShowZenModeUnlockedInfo(player, feature(FeatureType::Zen)),
        announce(FeatureType::Zen, &Seen::FinishZenModeUnlockedInfo));
    add(ConsensusUnlocked, seen->CanShowConsensusUnlockedInfo(player, config, feature(FeatureType::Consensus)),
        announce(FeatureType::Consensus, &Seen::FinishConsensusUnlockedInfo));
    add(MissionsUnlocked, seen->CanShowMissionsUnlockedInfo(player, config, feature(FeatureType::Missoes)),
        announce(FeatureType::Missoes, &Seen::FinishMissionsUnlockedInfo));
    add(ArcadeUnlocked, seen->CanShowLadderUnlockedInfo(player, config, feature(FeatureType::Arcade)),
        announce(FeatureType::Arcade, &Seen::FinishLadderUnlockedInfo));
    add(MarathonUnlocked, seen->CanShowMarathonUnlockedInfo(player, config, feature(FeatureType::Marathon)),
        announce(FeatureType::Marathon, &Seen::FinishMarathonUnlockedInfo));
    add(LifeTimeIapOffer, Scene_->GetService<IOfferService>()->ShouldShowLifetimeIapOffer(), &Tutorials::ShowIapOffer);
    add(TimedTutorial, reminder != TimedTutorialType::None, [this, reminder] { ShowTimedTutorial(reminder); });
    // Lower numbers come first: priorities 5, 2, 5 become 2, 5, 5. The sort is stable, so the two
    // fives keep the order in which they were added above.
    std::ranges::stable_sort(TutorialList_, {}, &Entry::Priority);
}

bool HomeTriggerTutorialController::IsFirstCardType(MatchCardController::MatchCardType type) const {
    return MatchCardsHolderController_->GetFirstCardType() == type;
}

void HomeTriggerTutorialController::ShowTutorialStep() {
    // The finish is reported even with nothing to show, so that a listener waiting for it is not
    // left hanging.
    if (TutorialList_.empty()) return OnTutorialFinished.Invoke(false);
    // The action is copied and its entry erased before the call. An entry that ends at once, as in
    // PushOverlay, raises OnTutorialFinished from inside show, and a listener that asks for the
    // next tutorial rebuilds the list, which would destroy an action still running from it.
    const Action<> show = TutorialList_.front().Show;
    TutorialList_.erase(TutorialList_.begin());
    show();
}

void HomeTriggerTutorialController::ShowOngoingGames() {
    // The balloon points at one target, but the whole cards holder is lifted out of the dark, so
    // its cards can be tapped.
    ShowMatchBalloon(TextKey::tutorial_guidedplay_step_08, MatchCardsHolderController_->OngoingOnboardingTarget,
                     MatchCardsHolderController_, &Seen::FinishOngoingGames);
}

void HomeTriggerTutorialController::ShowOpponentChallenge() {
    // Tracked when this balloon opens, unlike the tab balloons, which send their event when they
    // end.
    Tracker()->tutorial_finished();
    const auto card = MatchCardsHolderController_->GetFirstCard();
    ShowMatchBalloon(TextKey::tutorial_guidedplay_opponent_challenge, card, card, &Seen::FinishOpponentChallenge);
}

void HomeTriggerTutorialController::ShowResultCard() {
    const auto card = MatchCardsHolderController_->GetFirstCard();
    ShowMatchBalloon(TextKey::tutorial_check_results_home_card, card, card, &Seen::FinishResultCard);
}

void HomeTriggerTutorialController::ShowSuggestionCards() {
    RegisterCardsToFinishTutorial(*SuggestionCardsHolder_);
    ShowSuggestionBalloon(TextKey::tutorial_suggestion_cards, &Seen::FinishSuggestionCards);
}

void HomeTriggerTutorialController::ShowGameModesCarousel() {
    // Unlike RegisterCardsToFinishTutorial, this does not ask the card whether it keeps the
    // context: a tap on any card here reports that the player is leaving.
    for (const auto& card : SuggestionCardsHolder_->СardList())
        Listen(card->OnCardClicked, card, &Tutorials::FinishByChangingContext);
    ShowSuggestionBalloon(TextKey::new_home_carousel_cards_balloon_text, &Seen::FinishGameModesCarousel);
}

void HomeTriggerTutorialController::ShowProfile() {
    // Ends in FinishProfile instead of CloseBalloon, so closing the balloon writes no record and
    // leads on to the profile editor. A back press takes the same path as the button.
    auto& overlay = BeginBalloon(TextKey::tutorial_editprofile_1_text, Bind(this, &Tutorials::FinishProfile));
    overlay.ShowHeaderText();
    overlay.SetHeaderText(TextKey::tutorial_editprofile_1_header);
    overlay.ShowTutorial();
}

void HomeTriggerTutorialController::ShowRankingUnlocked() {
    // This balloon is started from outside and not through ShowTutorialStep, so the controller
    // activates itself.
    SetActive(true);
    auto& overlay =
        BeginTabBalloon(TextKey::tutorial_ranking_unlocked, TabBarController_->RankingTabBarItemController,
                        &IQuilloAnalyticsService::onboarding_ranking_tab_finished, &Seen::FinishRankingUnlocked);
    overlay.SetDialogBoxHorizontalMargin(0, 1);
    overlay.SetDialogBoxSizeToLarge();
    overlay.ShowTutorial();
}

void HomeTriggerTutorialController::ShowEventsTab() {
    LocalPlayer()->BloqueiaProximaExibicaoModalDeSemVidas();
    auto& overlay =
        BeginTabBalloon(TextKey::events_tutorial_balloon_text, TabBarController_->EventsHallTabBarItemController,
                        &IQuilloAnalyticsService::onboarding_events_tab_finished, &Seen::FinishEventsTab);
    overlay.SetButtonText(TextKey::events_tutorial_balloon_ok_button);
    overlay.SetDialogBoxHorizontalMargin(0, 1);
    overlay.SetDialogBoxSizeToLarge();
    overlay.ShowTutorial();
}

void HomeTriggerTutorialController::ShowCollectiblesTab() {
    auto& overlay = BeginTabBalloon(
        TextKey::collectibles_tutorial_balloon_text, TabBarController_->CollectiblesTabBarItemController,
        &IQuilloAnalyticsService::onboarding_custom_tab_finished, &Seen::FinishCollectiblesTab);
    overlay.SetButtonText(TextKey::collectibles_tutorial_balloon_ok_button);
    overlay.ShowTutorial();
}

// Common start of the balloons. It stores how the balloon will end and gives the overlay back for
// the caller to place; nothing is visible until the caller calls ShowTutorial. The button ends it
// as staying on the home.
TutorialOverlayController& HomeTriggerTutorialController::BeginBalloon(TextKey text, Action<bool> finish) {
    IsOpen_ = true;
    BalloonFinish_ = std::move(finish);
    auto& overlay = BeginStep();
    overlay.SetContentText(text);
    overlay.SetOkButton(Bind(this, &Tutorials::FinishTutorial));
    return overlay;
}

void HomeTriggerTutorialController::ShowMatchBalloon(TextKey text, const AnyObject& focus, const AnyObject& lifted,
                                                     Record record) {
    auto& overlay = BeginBalloon(text, Bind(this, [this, record](bool leaving) { CloseBalloon(record, leaving); }));
    overlay.SetDialogBoxFocusedObj(focus);
    overlay.HighlightObject({lifted});
    overlay.ForceDialogBoxTop();
    // Above the first match card the balloon covers the header, but an ad banner above the header would cover it.
    overlay.SetDialogBoxTopLimit(Scene_->GetPersistentObject<HeaderController>());

    const auto matches = MatchCardsHolderController_;
    matches->SetCardsHolderScrollEnabled(false);
    // Scrolling is locked so that the lifted card stays under its balloon. The undo entry unlocks
    // it however the balloon ends, by button, back press or card tap.
    BalloonUndo_.push_back(Bind(matches, [matches] { matches->SetCardsHolderScrollEnabled(true); }));
    RegisterCardsToFinishTutorial(*matches);
    overlay.ShowTutorial();
}

void HomeTriggerTutorialController::ShowSuggestionBalloon(TextKey text, Record record) {
    auto& overlay = BeginBalloon(text, Bind(this, [this, record](bool leaving) { CloseBalloon(record, leaving); }));
    overlay.SetDialogBoxFocusedObj(SuggestionCardsHolder_);
    overlay.HighlightObject({SuggestionCardsHolder_});
    overlay.ForceDialogBoxBottom();
    overlay.SetDialogBoxSizeToLarge();
    overlay.ShowTutorial();
}

// The event and the record are member function pointers, so one method serves the ranking, events
// and collectibles tabs. Both are used at the end of the balloon, the event first.
TutorialOverlayController& HomeTriggerTutorialController::BeginTabBalloon(TextKey text, const AnyObject& tab,
                                                                          TrackedEvent event, Record record) {
    const auto finish = [this, event, record](bool leaving) {
        std::invoke(event, *Tracker());
        CloseBalloon(record, leaving);
    };
    auto& overlay = BeginBalloon(text, Bind(this, finish));
    overlay.SetDialogBoxFocusedObj(tab);
    // The whole bar is lifted, not just the announced tab, and a tap on any of its buttons ends
    // the balloon as leaving the home.
    overlay.HighlightObject({TabBarController_});
    overlay.ForceDialogBoxTop();  // An earlier balloon may have been forced below its target.
    for (const auto& button : NavigationButtons_) Listen(button->OnClick, button, &Tutorials::FinishByChangingContext);
    return overlay;
}

void HomeTriggerTutorialController::Listen(Event<>& event, const AnyObject& owner, void (Tutorials::*finish)()) {
    // The same action is kept for both Add and Remove, so that the undo takes away exactly the
    // listener that was added.
    const Action<> listener = Bind(this, finish);
    event.Add(listener);
    // The event is held by reference and lives inside its owner. A card can be gone by the time
    // the balloon ends, so the owner is tested before the event is touched.
    BalloonUndo_.push_back([&event, owner, listener] {
        if (owner) event.Remove(listener);
    });
}

void HomeTriggerTutorialController::RegisterCardsToFinishTutorial(const HomeCardsHolder& holder) {
    for (const auto& card : holder.СardList()) {
        // A card that opens its content without leaving the home reports false through
        // OnTutorialFinished, and the others report true.
        Listen(card->OnCardClicked, card,
               card->IsKeepingContext() ? &Tutorials::FinishTutorial : &Tutorials::FinishByChangingContext);
    }
}

void HomeTriggerTutorialController::FinishBalloon(bool changingContext) {
    // Taking the action out first makes a second call harmless. If a card tap and a back press
    // both arrive, the first ends the balloon and the second finds the action empty and returns.
    const Action<bool> finish = std::exchange(BalloonFinish_, nullptr);
    if (!finish) return;
    // The listeners are removed and scrolling restored before the finish action runs, because that
    // action may open another screen or balloon, which fills BalloonUndo_ anew.
    for (const Action<>& undo : std::exchange(BalloonUndo_, {})) undo();
    FinishStep();
    finish(changingContext);
}

// The record is written and IsOpen_ cleared before OnTutorialFinished is raised, so a listener
// that asks for the next tutorial is neither refused nor given this one again. The event waits
// until the overlay has closed.
void HomeTriggerTutorialController::CloseBalloon(Record record, bool changingContext) {
    std::invoke(record, *TriggerTutorials());
    IsOpen_ = false;
    TutorialOverlayController->CloseTutorial(
        Bind(this, [this, changingContext] { OnTutorialFinished.Invoke(changingContext); }));
}

void HomeTriggerTutorialController::FinishProfile() {
    Tracker()->onboarding_profile_appear();
    // OnTutorialFinished is not raised here, and IsOpen_ stays true from the balloon, as the entry
    // continues in the editor.
    TutorialOverlayController->CloseTutorial(Bind(this, &Tutorials::OpenProfileEditor));
}

void HomeTriggerTutorialController::OpenProfileEditor() {
    // Only a saved change ends the reminder for good.
    const auto onProfileUpdate = [this] {
        TriggerTutorials()->FinishProfile();
        OnPlayerUpdated_();
    };
    // Closing the editor without saving ends the entry but writes no record, hence the empty list.
    // The update callback is separate and may mark the profile as seen while the editor is still
    // open.
    PushOverlay(New<EditProfileSceneData>(Bind(this, onProfileUpdate), BeginOverlayEntry({})));
}

void HomeTriggerTutorialController::ShowEventsTabTutorial() {
    // The entry has two parts: when this screen is done it calls ShowEventsTab, and the record is
    // written by that balloon, not here. The collectibles entry below works the same way.
    PushOverlay(New<EventsTabTutorialSceneData>(Bind(this, &Tutorials::ShowEventsTab)));
}

void HomeTriggerTutorialController::ShowCollectiblesTabTutorial() {
    PushOverlay(New<CollectiblesTabTutorialSceneData>(Bind(this, &Tutorials::ShowCollectiblesTab)));
}

void HomeTriggerTutorialController::ShowLightningInfoTutorial() {
    PushOverlay(New<LightningTutorialModalSceneData>(BeginOverlayEntry({&Seen::FinishLightiningInfo})));
}

void HomeTriggerTutorialController::ShowFeatureUnlocked(FeatureType featureType, const std::vector<Record>& records) {
    PushOverlay(New<FeatureUnlockedTutorialSceneData>(featureType, BeginOverlayEntry(records)));
}

void HomeTriggerTutorialController::ShowTimedTutorial(TimedTutorialType type) {
    const Action<> onClose = BeginOverlayEntry({});
    // Noted when the reminder opens, not when it closes, so there are no records to hand to
    // BeginOverlayEntry.
    TutorialService->UpdateTimedTutorialLastTimeShown(type);
    if (type == TimedTutorialType::InviteFriends) return PushOverlay(New<InviteFriendsTutorialSceneData>(onClose));
    // Any other type ends up here. None does not reach this method, as SetupTutorialList adds no
    // entry for it.
    PushOverlay(New<FacebookConnectTutorialSceneData>(onClose));
}

void HomeTriggerTutorialController::ShowIapOffer() {
    // The offer is opened by the action given to Init and not by PushOverlay, so the tutorial
    // overlay has to be hidden here.
    TutorialOverlayController->SetActive(false);
    ShowIapOfferModal_(BeginOverlayEntry({}));
}

// Callers build the scene data first, so BeginOverlayEntry has already set IsOpen_ when the check
// below may clear it. On refusal the closing action is dropped unused, and with it the records it
// would have written.
void HomeTriggerTutorialController::PushOverlay(const Ref<ISceneData>& sceneData) {
    TutorialOverlayController->SetActive(false);
    const auto scenes = Scene_->GetManager<Tamsel::Engine::SceneManager>();
    // The scene manager refuses an overlay while another screen change runs. The tutorial then gives way, still due,
    // rather than stay open with nothing on screen and hold up the home's pop-ups behind it.
    if (scenes->IsTransitioning()) {
        IsOpen_ = false;
        return OnTutorialFinished.Invoke(false);
    }
    scenes->LoadOverlay(sceneData, /*withVisibleOverlay=*/true);
}

Action<> HomeTriggerTutorialController::BeginOverlayEntry(const std::vector<Record>& records) {
    IsOpen_ = true;
    // The records are copied into the action, since the caller's list is often a temporary that is
    // gone when the screen closes.
    return Bind(this, [this, records] {
        IsOpen_ = false;
        for (const Record record : records) std::invoke(record, *TriggerTutorials());
        // Raised last, once the flag and the records are up to date, because a listener may start
        // the next tutorial from here. It carries false, as closing a screen leaves the player on
        // the home.
        OnTutorialFinished.Invoke(false);
    });
}

Ref<IQuilloAnalyticsService> HomeTriggerTutorialController::Tracker() const {
    return Scene_->GetService<IQuilloAnalyticsService>();
}

// Read from the account service on each call and not stored, so a player object replaced there is
// picked up at the next check.
Ref<Domain::PlayerLocal> HomeTriggerTutorialController::LocalPlayer() const {
    return Scene_->GetService<IAccountService>()->PlayerLocal();
}

}  // namespace Velkor::Quillo::Controller
