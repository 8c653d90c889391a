/*
 * Declares the service that turns happenings in the game into analytics events. Plain events are
 * sent inline without facts; others collect facts from their arguments and from the tracker
 * context before they reach Send. The shared state is small: the context, the document of
 * counters, and the event service, which is null until Prepare. Power-up uses, collectible unlocks
 * and milestone counts each funnel into one private method, so a change to how they are reported
 * belongs there.
 */
#pragma once

#include <span>

#include "base/clock.h"
#include "quillo/service/analytics/analytics_events.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/core/pause.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Domain {
// The underlying type is stated so that PowerupUse can hold the enum by value without its
// definition. It must agree with the definition, or code that sees both does not compile.
enum class PowerupType : int;
// This class and Premiacao are named only inside Ref in this header, so a declaration is enough. A
// source that reads their members has to include the full definition.
class PowerUpConfig;
class Premiacao;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

class IAnalyticsEventsService;
class ITrackerContext;
// Defined in milestone_tracking.cpp, next to the tables. A span of it can be named here without
// the definition, but only code that sees the definition can build or walk one.
struct Milestone;

/// Gathers the facts of each event and keeps the counters behind the milestones. Its operations lie in one file for
/// each family of events, `*_tracking.cpp`.
class QuilloAnalyticsService : public Tamsel::Service::BaseService,
                               public IQuilloAnalyticsService,
                               public Tamsel::Core::IPauseListener {
public:
    /// Reads its context from the game's services.
    explicit QuilloAnalyticsService(const Tamsel::Service::ServiceUtils& serviceUtils);
    // Loads the stored counters, or creates them, at once. The event service is not fetched yet,
    // so no event method may be called between construction and Prepare.
    QuilloAnalyticsService(const Tamsel::Service::ServiceUtils& serviceUtils, Ref<ITrackerContext> context);

    // Initialize hands this object to the context as a pause listener, after the cloud platform
    // has started or failed, so pauses before that point are not reported through that
    // registration.
    Task<> DidPause() override;
    Task<> DidResume() override;

    // The event service must be obtainable by now, since this is where it is looked up.
    void Prepare() override;
    // Success says only that the call ran through: a failure to start the cloud platform is logged
    // and not returned. A cancelled start throws CancelledError and leaves the pause listener
    // unregistered.
    Task<Tamsel::Service::ServiceResponse<>> Initialize() override;
    // Needs the local player, whose id becomes the user id in the cloud platform and attribution
    // plugins. The id is read once per call, so after a change of player it has to be called again
    // to pass on the new one.
    void InitializeAnalyticsAndAttributionAndSetUserId() override;

    // Hands out the document the handlers count in, not a copy. A change made through it affects
    // later milestone checks and is stored at the next SaveEventsCount.
    Ref<Domain::EventsCount> EventsCount() const override;

    // The one-line methods of this class send an event that carries no facts. Method and catalogue
    // entry bear the same name, so a new event of this kind needs an entry in AnalyticsEvents, a
    // method in the interface and a line here.
    void player_created() override { Send(Catalogue::player_created); }
    void loading_end(int timeElapsed, bool consentShown) override;
    void TrackLoadingTime(TimeSpan elapsed) override;
    void session_begin() override;
    void push_session_begin(const Ref<Domain::BaseNotification>& notification) override;
    void force_update_appeared() override { Send(Catalogue::force_update_appeared); }
    void force_update_clicked() override { Send(Catalogue::force_update_clicked); }
    void cmp_response(const std::string& purposeConsents, const std::string& purposeLegitimateInterests) override;
    void monitor_performance(const std::string& category, const std::string& name, std::int64_t duration) override;
    void push_permission_accepted() override { Send(Catalogue::push_permission_accepted); }
    void push_permission_denied() override { Send(Catalogue::push_permission_denied); }
    void idfa_request_userstatus() override { Send(Catalogue::idfa_request_userstatus); }
    // The status is told by which event is sent and not by a parameter, so a further status would
    // need an event and a method of its own.
    void idfa_userstatus_notdetermined() override { Send(Catalogue::idfa_userstatus_notdetermined); }
    void idfa_userstatus_authorized() override { Send(Catalogue::idfa_userstatus_authorized); }
    void idfa_userstatus_denied() override { Send(Catalogue::idfa_userstatus_denied); }
    void open_modalnativa_idfa() override { Send(Catalogue::open_modalnativa_idfa); }
    void allow_modalnativa_idfa() override { Send(Catalogue::allow_modalnativa_idfa); }
    void nottotrack_modalnativa_idfa() override { Send(Catalogue::nottotrack_modalnativa_idfa); }

    void webview_version(const std::string& userAgent) override;
    void http_user_agent_version(const std::string& userAgent) override;
    void xp_road_info(const Ref<Domain::XpRoadConfig>& xpRoadConfig) override;

    void home_opened() override { Send(Catalogue::home_opened); }
    void store_opened() override { Send(Catalogue::store_opened); }
    void friends_opened() override { Send(Catalogue::friends_opened); }
    void settings_opened() override { Send(Catalogue::settings_opened); }
    void faq_opened() override { Send(Catalogue::faq_opened); }
    void contact_us() override { Send(Catalogue::contact_us); }
    void privacy_policy() override { Send(Catalogue::privacy_policy); }
    void terms_of_use() override { Send(Catalogue::terms_of_use); }
    void data_management() override { Send(Catalogue::data_management); }
    // On and off are separate events without a flag; the caller picks the one that matches the
    // setting.
    void sound_on() override { Send(Catalogue::sound_on); }
    void sound_off() override { Send(Catalogue::sound_off); }
    void music_on() override { Send(Catalogue::music_on); }
    void music_off() override { Send(Catalogue::music_off); }
    void vibration_on() override { Send(Catalogue::vibration_on); }
    void vibration_off() override { Send(Catalogue::vibration_off); }
    void country_choose() override { Send(Catalogue::country_choose); }
    void language_choose() override { Send(Catalogue::language_choose); }
    void follow_us(const std::string& socialMedia) override;
    void info_button_clicked(Domain::InfoOnboardingModalType type) override;

    void match_created(const Ref<Domain::Partida>& partida) override;
    void match_accepted(const Ref<Domain::Partida>& partida) override;
    void match_completed(const Ref<Domain::Partida>& partida) override;
    void player_nudge(const Ref<Domain::PartidaResumo>& partida) override;
    void tutorial_finished() override { Send(Catalogue::tutorial_finished); }
    void gameplay_tutorial_completed(Domain::GameMode gameMode) override;

    // The overload, and with it the set of facts, is chosen at compile time from the type inside
    // the Ref. Pass a match under the type of its own mode and not as a shared base.
    void gameplay_open(const Ref<Domain::Partida>& partida) override;
    void gameplay_open(const Ref<Domain::MarathonPartida>& partida) override;
    void gameplay_open(const Ref<Domain::SecretWordPartida>& partida) override;
    void gameplay_open(const Ref<Domain::ConsensusPartida>& partida) override;
    void gameplay_complete(const Ref<Domain::Partida>& partida) override;
    void gameplay_complete(const Ref<Domain::MarathonPartida>& partida) override;
    void gameplay_complete(const Ref<Domain::SecretWordPartida>& partida,
                           const Ref<Domain::SecretWordPartidaResultado>& resultado) override;
    // Takes the result alone, unlike the other forms, so a caller needs no handle to the match
    // itself.
    void gameplay_complete(const Ref<Domain::ConsensusPartidaResultado>& resultado) override;

    void categories_shuffle_complete(const Ref<Domain::Partida>& partida) override;
    void categories_shuffle_continue(const Ref<Domain::Partida>& partida) override;
    void categories_shuffle_continue(const Ref<Domain::Categoria>& categoriaEscolhida,
                                     const Ref<Domain::SecretWordRodadaSetup>& rodadaSetup) override;
    void letterwheel_complete(const Ref<Domain::Partida>& partida) override;
    void letter_shuffle(const std::string& letter, int quantidade) override;
    void duda_used(const Ref<Domain::Partida>& partida) override;
    void duda_received(const Ref<Domain::Partida>& partida) override;
    void time_finished(const Ref<Domain::Partida>& partida) override;
    void category_answer_result(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoria,
                                const Ref<Domain::Resposta>& resposta) override;
    void trash_clicked(Domain::GameMode gameMode) override;

    // The powerup methods only report custo, they do not charge it. It and the match must not be
    // null. Call one of them once per use, since each call sends a currency_spent event.
    void powerup_shuffleone(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoryBefore,
                            const Ref<Domain::Categoria>& categoryAfter, const Ref<Domain::Custo>& custo,
                            Domain::SceneAnalyticsIdentifier origin) override;
    // The two lists have the same type, so the compiler does not notice if they are exchanged: the
    // old draw comes first, the new one second.
    void powerup_shuffleall(const Ref<Domain::Partida>& partida,
                            const std::vector<Ref<Domain::Categoria>>& categoriesBefore,
                            const std::vector<Ref<Domain::Categoria>>& categoriesAfter, const Ref<Domain::Custo>& custo,
                            Domain::SceneAnalyticsIdentifier origin) override;
    void powerup_shuffleall(const Ref<Tamsel::Pellum::Language>& language,
                            const std::vector<Ref<Domain::Categoria>>& categoriesBefore,
                            const std::vector<Ref<Domain::Categoria>>& categoriesAfter, const Ref<Domain::Custo>& custo,
                            Domain::SceneAnalyticsIdentifier origin) override;
    /// Takes the setup's present categories as those after the shuffle.
    void powerup_shuffleall(const Ref<Domain::Partida>& partida,
                            const std::vector<Ref<Domain::Categoria>>& categoriasTrocadas,
                            const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin);
    // letterBefore is the letter that was replaced. The new one is taken from the match's
    // RodadaCreator, so this call has to follow the update of the setup.
    void powerup_respin(const Ref<Domain::Partida>& partida, const std::string& letterBefore,
                        const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) override;
    // Only the category is passed in; the letter and the round id come from the match's
    // RodadaAtual, which must be set.
    void powerup_hint(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoria,
                      const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) override;
    // Needs the match's RodadaResultado, so it cannot be called while the round has no result yet.
    void powerup_revealword(const Ref<Domain::Partida>& partida, const Ref<Domain::Custo>& custo,
                            Domain::SceneAnalyticsIdentifier origin) override;
    // rodadaPulada is passed apart because the match must already stand at the next round. Called
    // before the match moves on, this would report the skipped round as both the old and the new
    // one.
    void powerup_skip(const Ref<Domain::MarathonPartida>& partida, const Ref<Domain::MarathonRodada>& rodadaPulada,
                      const Ref<Domain::Custo>& custoSkip, Domain::SceneAnalyticsIdentifier origin) override;
    void powerup_dica_marathon(const Ref<Domain::MarathonPartida>& partida, const Ref<Domain::Custo>& custo,
                               Domain::SceneAnalyticsIdentifier origin) override;
    // This method and powerup_tamanho_resposta read the letter and category from the match's
    // Rodada, which must be set.
    void powerup_dica_consensus(const Ref<Domain::ConsensusPartida>& partida, const Ref<Domain::Custo>& custo,
                                Domain::SceneAnalyticsIdentifier origin) override;
    void powerup_tamanho_resposta(const Ref<Domain::ConsensusPartida>& partida, const Ref<Domain::Custo>& custo,
                                  Domain::SceneAnalyticsIdentifier origin) override;
    // Takes its item type from the SecretWord part of the config, so that part must be loaded;
    // powerup_arrows depends on the global part instead.
    void powerup_dica_palavra_secreta(const Ref<Domain::SecretWordPartida>& partida, const Ref<Domain::Custo>& custo,
                                      Domain::SceneAnalyticsIdentifier origin) override;
    void powerup_arrows(const Ref<Domain::SecretWordPartida>& partida, const Ref<Domain::Custo>& custo,
                        Domain::SceneAnalyticsIdentifier origin) override;

    void share_game(const Ref<Domain::PartidaIdentificavel>& partida) override;
    void share_marathon(const Ref<Domain::MarathonPartida>& partida,
                        const Ref<Domain::MarathonPartidaResultado>& resultado) override;
    void share_secret_word(const Ref<Domain::SecretWordPartida>& partida,
                           const Ref<Domain::SecretWordPartidaResultado>& resultado) override;
    void share_consensus(const Ref<Domain::ConsensusPartidaResultado>& resultado) override;
    void match_finished_playagain(const Ref<Domain::Partida>& partida) override;
    void report_word(const Ref<Domain::PartidaIdentificavel>& partida, const std::string& letter,
                     const Ref<Domain::Categoria>& categoria, const std::vector<std::string>& respostas,
                     Domain::SceneAnalyticsIdentifier origin,
                     Domain::PalavraReportadaType palavraReportadaType) override;
    void report_user(const Ref<Domain::PlayerResumo>& player, Domain::ReportReason reason) override;

    void add_friend(const Ref<Domain::Friend>& added, Domain::TipoAmizadeAnalyticsIdentifier source) override;
    void remove_friend() override { Send(Catalogue::remove_friend); }
    void facebook_connected() override { Send(Catalogue::facebook_connected); }
    void facebook_disconnected() override { Send(Catalogue::facebook_disconnected); }
    void apple_connected() override { Send(Catalogue::apple_connected); }
    void apple_disconnected() override { Send(Catalogue::apple_disconnected); }
    void googleplay_connected() override { Send(Catalogue::googleplay_connected); }
    void googleplay_disconnected() override { Send(Catalogue::googleplay_disconnected); }
    void profile_opened(const Ref<Domain::PlayerIdentificavel>& player) override;
    void profile_edited(const std::string& newName, const Ref<Domain::AvatarIdentificavel>& avatar) override;
    void profile_view_statistics(Domain::GameMode gameMode) override;
    void invite_friends(Domain::SceneAnalyticsIdentifier origin) override;
    void modal_fb_appear() override { Send(Catalogue::modal_fb_appear); }
    void modal_fb_clicked(Domain::FacebookConnectOptions option) override;
    void modal_invite_friends_appear() override { Send(Catalogue::modal_invite_friends_appear); }
    void modal_invite_friends_clicked() override { Send(Catalogue::modal_invite_friends_clicked); }

    void marathon_opened(const Ref<Domain::Marathon>& marathon) override;
    void marathon_round_open(const Ref<Domain::MarathonPartida>& partida, Domain::MarathonOrigin origin, Guid roundId,
                             const Ref<Domain::Marathon>& marathon) override;
    void marathon_answer(bool correct, const std::string& letter, Guid categoryId, int currentScore) override;
    void marathon_round_continue(const Ref<Domain::MarathonPartida>& partida, const Ref<Domain::Custo>& custo,
                                 const Ref<Domain::MarathonAnalytics>& analytics,
                                 Domain::SceneAnalyticsIdentifier origin) override;
    void marathon_round_completed(const Ref<Domain::MarathonPartida>& partida,
                                  const Ref<Domain::MarathonAnalytics>& analytics,
                                  const Ref<Domain::MarathonPartidaResultado>& resultado) override;
    void marathon_prize(int bestStreak, const Ref<Domain::PremiacaoRecebida>& premiacao) override;
    void marathon_tutorial_clicked_1() override { Send(Catalogue::marathon_tutorial_clicked_1); }
    void marathon_tutorial_clicked_2() override { Send(Catalogue::marathon_tutorial_clicked_2); }

    void arcade_opened() override { Send(Catalogue::arcade_opened); }
    void arcade_round_completed(const Ref<Domain::PartidaLadder>& partida) override;
    void arcade_character_completed(const Ref<Domain::PartidaLadder>& partida,
                                    const Ref<Domain::PremiacaoRecebida>& premiacao) override;
    void arcade_completed(const Ref<Domain::PartidaLadder>& partida,
                          const Ref<Domain::PremiacaoRecebida>& premiacao) override;
    void arcade_reward_received(const Ref<Domain::PartidaLadder>& partida,
                                const Ref<Domain::PremiacaoRecebida>& premiacao) override;
    void ranking_entered() override;
    void ranking_started() override;
    void ranking_finished(const Ref<Domain::LigaResultado>& resultado) override;
    void ranking_reward_received(const Ref<Domain::PremiacaoRecebida>& premiacao) override;

    void onboarding_events_appear() override { Send(Catalogue::onboarding_events_appear); }
    void onboarding_events_finished() override { Send(Catalogue::onboarding_events_finished); }
    void onboarding_events_tab_finished() override { Send(Catalogue::onboarding_events_tab_finished); }
    void onboarding_events_carousel_appear() override { Send(Catalogue::onboarding_events_carousel_appear); }
    // The number is part of the event name and not a parameter, so a further one would need a new
    // event and a new method.
    void onboarding_events_carousel_clicked_1() override { Send(Catalogue::onboarding_events_carousel_clicked_1); }
    void onboarding_events_carousel_clicked_2() override { Send(Catalogue::onboarding_events_carousel_clicked_2); }
    void onboarding_events_carousel_clicked_3() override { Send(Catalogue::onboarding_events_carousel_clicked_3); }
    void onboarding_custom_appear() override { Send(Catalogue::onboarding_custom_appear); }
    void onboarding_custom_finished() override { Send(Catalogue::onboarding_custom_finished); }
    void onboarding_custom_tab_finished() override { Send(Catalogue::onboarding_custom_tab_finished); }
    void onboarding_custom_carousel_appear() override { Send(Catalogue::onboarding_custom_carousel_appear); }
    void onboarding_custom_carousel_clicked_1() override { Send(Catalogue::onboarding_custom_carousel_clicked_1); }
    void onboarding_custom_carousel_clicked_2() override { Send(Catalogue::onboarding_custom_carousel_clicked_2); }
    void onboarding_custom_carousel_clicked_3() override { Send(Catalogue::onboarding_custom_carousel_clicked_3); }
    void onboarding_ranking_appear() override { Send(Catalogue::onboarding_ranking_appear); }
    void onboarding_ranking_finished() override { Send(Catalogue::onboarding_ranking_finished); }
    void onboarding_ranking_tab_finished() override { Send(Catalogue::onboarding_ranking_tab_finished); }
    void onboarding_ranking_carousel_appear() override { Send(Catalogue::onboarding_ranking_carousel_appear); }
    void onboarding_ranking_carousel_clicked_1() override { Send(Catalogue::onboarding_ranking_carousel_clicked_1); }
    void onboarding_ranking_carousel_clicked_2() override { Send(Catalogue::onboarding_ranking_carousel_clicked_2); }
    void onboarding_ranking_carousel_clicked_3() override { Send(Catalogue::onboarding_ranking_carousel_clicked_3); }
    void onboarding_profile_appear() override { Send(Catalogue::onboarding_profile_appear); }
    void modal_review() override { Send(Catalogue::modal_review); }
    void modal_review_yes() override { Send(Catalogue::modal_review_yes); }
    void modal_review_no() override { Send(Catalogue::modal_review_no); }
    void modal_review_store_yes() override { Send(Catalogue::modal_review_store_yes); }
    void modal_review_store_no() override { Send(Catalogue::modal_review_store_no); }
    void modal_feature_unlocked(Domain::FeatureType feature, bool letsGoClicked) override;

    void currency_received(const Ref<Domain::Premio>& premio, Domain::CurrencyReceivedOrigin itemOrigin,
                           const Ref<Domain::PartidaIdentificavel>& partida) override;
    // Carries no balance and checks no threshold: the caller decides when coins are low. The same
    // goes for gems_low and lives_empty.
    void coins_low() override { Send(Catalogue::coins_low); }
    void gems_low() override { Send(Catalogue::gems_low); }
    void lives_empty() override { Send(Catalogue::lives_empty); }
    void modal_low_coins() override { Send(Catalogue::modal_low_coins); }
    void modal_empty_lives(Domain::EmptyLivesModalOptions option) override;
    void modal_no_ads_clicked(Domain::NoAdsModalOptions option) override;
    void shop_plan(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin,
                   const std::string& transactionId) override;
    void shop_plan2_product(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin) override;
    void iap_purchased(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin,
                       Domain::PurchaseSource source, const std::string& transactionId) override;
    void in_app_purchase_firebase(const Ref<Domain::Product>& product) override;
    void shop_offer(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier source,
                    bool completed) override;
    void daily_reward_collected(bool dailyReceived, bool doubleReceived,
                                const Ref<Domain::PremiacaoRecebida>& premiacao) override;

    // Call it once per ad shown: it also raises the ad counter, so a double call would bring later
    // milestones forward.
    void ad_show() override;
    // Raises the counter of rewarded ads and sends something only when that count reaches its
    // milestone, the third view. It does not send the event of ad_show.
    void ad_rwd_show() override;
    // The index travels as text beside the facts, in an argument of Track that Send does not
    // offer.
    void ConversionSchemaRevenue(int eventIndex) override;

    // The prize feeds the earnings facts alone; the new level and the player facts come from the
    // context's player.
    void level_up(const Ref<Domain::PremiacaoRecebida>& premiacao) override;
    // Expects the full list of current missions, since its ids are what RemoveOldMissionsViewed is
    // given to tell current marks from old ones. It can be called again with the same list: a
    // mission already marked as viewed sends nothing.
    void mission_viewed(const std::vector<Ref<Domain::Mission>>& missions) override;
    void mission_completed(const Ref<Domain::MissionProgresso>& mission) override;
    // Also reports the currencies of the prize, so a caller must not report them through
    // currency_received as well. The same holds for mission_progress_achieved.
    void mission_reward_collected(const Ref<Domain::Mission>& mission) override;
    // Both arguments have the same type, so mind the order: the mission given up comes first, the
    // one that takes its place second.
    void mission_swapped(const Ref<Domain::Mission>& swappedMission, const Ref<Domain::Mission>& newMission) override;
    void mission_progress_achieved(const Ref<Domain::MissionMilestone>& marco) override;
    void collectibles_opened() override { Send(Catalogue::collectibles_opened); }
    // For a collectible that came as a prize: the spent amounts are 0 and the owned and purchased
    // counts are NotApplicable. The next overload is for one that was paid for.
    void collectible_unlocked(const Ref<Domain::CollectibleResumo>& collectible) override;
    // The owned and purchased counts are read from collectibleList during the call, so they
    // include the new item only if the list was updated first.
    void collectible_unlocked(const Ref<Domain::Despesa>& despesa, const Ref<Domain::Collectible>& collectible,
                              const Ref<Domain::CollectibleList>& collectibleList) override;
    void collectible_equipped(const Ref<Domain::Collectible>& collectible,
                              const Ref<Domain::CollectibleList>& collectibleList) override;
    // Pass Unknown and null handles for what does not apply, but name at least one item, or an
    // error is logged and nothing is sent. If several are given, the feature goes before the
    // category, the collectible and the avatar. The player facts are those of playerLocal, which
    // must not be null, and not those of the context's player.
    void item_unlocked(Domain::SceneAnalyticsIdentifier origin, const Ref<Domain::PlayerLocal>& playerLocal,
                       Domain::GameMode originGameMode, Domain::FeatureType featureUnlocked,
                       const Ref<Domain::Categoria>& categoriaUnlocked,
                       const Ref<Domain::BaseCollectible>& collectibleUnlocked,
                       const Ref<Domain::AvatarIdentificavel>& avatarUnlocked) override;
    void xp_road_opened(Domain::OriginXpRoad origin, const Ref<Domain::PlayerLocal>& playerLocal) override;
    void home_card_clicked(Domain::HomeOfferCardType cardType, bool completed) override;

private:
    using Catalogue = AnalyticsEvents;
    using Key = AnalyticsKeys;

    /// What a power-up was used on. The swapped values are those that it replaced.
    struct PowerupUse {
        // The designated initializers in powerup_tracking.cpp name the fields in this order, as
        // C++ requires. Whoever moves a field here has to move it there as well.
        Domain::PowerupType Type;
        // The number that the analytics identifier functions give for a mode, not a value of the
        // enum Domain::GameMode.
        int GameMode;
        // The match's language, with two exceptions: a skip sends the app's, and a shuffle without
        // a match sends the one passed in.
        std::string Language;
        // The match's id, unless the method has a round to name: hint, revealed word and skip put
        // in the round's own id. A shuffle without a match sends a default Guid.
        Guid RoundId;
        std::vector<Guid> CategoryIds;
        // Stays empty unless categories were replaced, as by a shuffle or a skip. The default lets
        // the initializers leave it out.
        std::vector<Guid> SwappedCategoryIds = {};
        // Empty for uses that pass no letter, such as the shuffles and powerup_arrows.
        std::string Letter = {};
        // Filled by powerup_respin and powerup_skip only.
        std::string SwappedLetter = {};
    };

    // The default argument lets events without facts pass just the definition. Facts nest inside
    // braces, so results of helpers such as Player can stand next to single keys in one call.
    void Send(const EventDefinition& event, const Facts& facts = {});
    // Sets a key in the crash reporting plugin and sends no event. It does not depend on Prepare,
    // since the plugin is looked up on each call.
    void SetCrashKey(const std::string& key, const std::string& value) const;

    // Needs a local player in the context, and describes that player as of this call; a change
    // made later in the same operation is not reflected.
    Facts Player() const;
    Facts AppLanguage() const;
    Facts DailyGoal() const;
    Facts FriendCount() const;
    Facts AdNetwork() const;
    Facts MarathonPoints() const;
    // False also when there is no opponent, so it may be called before one has joined, unlike
    // Outcome.
    bool IsAgainstFriend(const Domain::Partida& partida) const;
    /// Needs an opponent.
    Facts Outcome(const Domain::Partida& partida) const;
    Facts ShareOutcome(const Ref<Domain::PartidaIdentificavel>& partida) const;
    Facts RoundExtras(Guid roundId, int roundNumber, TimeSpan roundTime) const;
    Facts LadderWin(const Ref<Domain::PartidaLadder>& partida, const Ref<Domain::PremiacaoRecebida>& premiacao) const;

    // A change to the counters must be followed by this, or it lasts only as long as the document
    // in memory. OnCounted does so for the milestone counters, and mission_viewed does it on its
    // own.
    void SaveEventsCount() const;
    /// Saves the counters, then sends the milestones that the new count reaches.
    void OnCounted(int count, std::span<const Milestone> milestones);
    // The counting handlers must be called once per occurrence. A second call for the same match
    // would raise the counter again and bring its later milestones forward.
    void OnPartidaStarted();
    void OnFriendlyGameStarted();
    void OnRepeatGameplayCompleted();
    // May end without checking a milestone: the counters return a count only for some calls, and
    // without one they are just saved.
    void OnRepeatMatchCompletedFacebookFriend(const Guid& friendId);
    void OnRepeatRoundLadderCompleted();
    void OnAdViewed();
    void OnAdRwdViewed();
    // Sends only. The test for a first view and the mark belong to mission_viewed, so calling this
    // directly could report a mission twice.
    void OnNewMissionViewed(const Domain::Mission& mission);

    void secret_word_round_completed(const Domain::SecretWordPartida& partida,
                                     const Domain::SecretWordPartidaResultado& resultado);
    void consensus_round_completed(const Domain::ConsensusPartidaResultado& resultado);
    // Both public forms end here. The collectible comes as finished facts because only the caller
    // knows whether there is a list to count in.
    void collectible_unlocked(int coinsSpent, int gemsSpent, const Facts& collectible);
    // Composes the power-up event in one place. custo comes by reference, so callers dereference
    // their Ref first and it must not be null.
    void currency_spent(const PowerupUse& use, const Domain::Custo& custo, Domain::SceneAnalyticsIdentifier origin);
    /// Both forms of the whole re-draw: the categories after it are the used ones, those before it the swapped ones.
    void shuffle_all(int gameMode, std::string lang, Guid roundId,
                     const std::vector<Ref<Domain::Categoria>>& categoriesBefore,
                     const std::vector<Ref<Domain::Categoria>>& categoriesAfter, const Domain::Custo& custo,
                     Domain::SceneAnalyticsIdentifier origin, Domain::PowerupType itemId);
    /// Reports the prize's coins, then its gems. The prize and the match may be null.
    void CurrenciesReceived(const Ref<Domain::Premiacao>& premiacao, Domain::CurrencyReceivedOrigin origin,
                            const Ref<Domain::PartidaIdentificavel>& partida = nullptr);

    // The item types reported for power-ups follow the Tipo values of this config, apart from the
    // marathon skip and powerup_dica_palavra_secreta.
    Ref<Domain::PowerUpConfig> PowerUps() const;
    /// A use on these categories, identified by the match itself.
    static PowerupUse UseIn(const Ref<Domain::PartidaIdentificavel>& partida, Domain::PowerupType type,
                            std::vector<Guid> categoryIds, std::string letter = {});

    // The handle is fixed for the life of the service, but what it returns is not: player, config
    // and app language are asked for again at each use.
    const Ref<ITrackerContext> context_;
    // const fixes which document is used and not its content: the handlers go on counting in it,
    // also from const methods' point of view.
    const Ref<Domain::EventsCount> eventsCount_;
    // Null until Prepare sets it, which is why it is not const. Send and ConversionSchemaRevenue
    // use it unchecked.
    Ref<IAnalyticsEventsService> analyticsEventsService_;
    Stopwatch timeInBackground_;
};

}  // namespace Velkor::Quillo::Service
