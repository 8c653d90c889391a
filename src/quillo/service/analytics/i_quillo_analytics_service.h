/*
 * Gives screens and services one abstract interface for reporting what happens in the game.
 * Callers hand over domain objects, costs and origins rather than parameter keys, so what an event
 * carries is left to the implementation. Apart from Initialize and EventsCount the operations
 * return nothing, so a caller cannot learn from a call whether its event was delivered. The domain
 * classes are merely declared ahead, which keeps their headers out of here; a caller that creates
 * or reads such objects includes those headers itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/guid.h"
#include "base/task.h"
#include "base/time_span.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "tamsel/core/i_service.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Pellum {
class Language;
}

namespace Velkor::Quillo::Domain {
// An enum class declared ahead has a fixed underlying type, so it can be passed by value without
// its enumerators. The type given here must match the definition, or a file that sees both does
// not compile.
enum class FeatureType : int;
enum class GameMode : int;
enum class PalavraReportadaType : int;
enum class ReportReason : int;
// These declarations do not show which class derives from which, so passing a Ref<Partida> where a
// Ref<PartidaIdentificavel> is asked for takes the full definitions.
class AvatarIdentificavel;
class BaseCollectible;
class BaseNotification;
class Categoria;
class Collectible;
class CollectibleList;
class CollectibleResumo;
class ConsensusPartida;
class ConsensusPartidaResultado;
class Custo;
class Despesa;
class EventsCount;
class Friend;
class LigaResultado;
class Marathon;
class MarathonAnalytics;
class MarathonPartida;
class MarathonPartidaResultado;
class MarathonRodada;
class Mission;
class MissionMilestone;
class MissionProgresso;
class Partida;
class PartidaIdentificavel;
class PartidaLadder;
class PartidaResumo;
class PlayerIdentificavel;
class PlayerLocal;
class PlayerResumo;
class PremiacaoRecebida;
class Premio;
class Product;
class Resposta;
class SecretWordPartida;
class SecretWordPartidaResultado;
class SecretWordRodadaSetup;
class XpRoadConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The game's tracker, through which screens and services report what the player does. An operation bears the name of
/// its event, and adds the player's context (level, league, wallet, language) itself, so most need a logged-in player.
/// A failure to deliver an event never reaches the caller.
class IQuilloAnalyticsService : public virtual Tamsel::Core::IService, public virtual Tamsel::Core::IBootable {
public:
    // The boot steps, in their order. Nothing can be tracked before the first, and nothing leaves before the last.
    virtual void Prepare() = 0;
    // The one boot step that runs as a task: to keep the order, the next step has to wait until
    // the task has finished, not just until this call returns.
    virtual Task<Tamsel::Service::ServiceResponse<>> Initialize() = 0;
    virtual void InitializeAnalyticsAndAttributionAndSetUserId() = 0;

    // Inside this class the name EventsCount means the method, so the type has to be written
    // Domain::EventsCount.
    virtual Ref<Domain::EventsCount> EventsCount() const = 0;

    // The session and the system.
    virtual void player_created() = 0;
    // The elapsed time is a bare int, while TrackLoadingTime takes a TimeSpan; one cannot be
    // passed for the other without a conversion.
    virtual void loading_end(int timeElapsed, bool consentShown) = 0;
    /// Reports a loading that took long, and nothing otherwise.
    virtual void TrackLoadingTime(TimeSpan elapsed) = 0;
    virtual void session_begin() = 0;
    // Passes a notification along, which session_begin has no place for.
    virtual void push_session_begin(const Ref<Domain::BaseNotification>& notification) = 0;
    virtual void force_update_appeared() = 0;
    virtual void force_update_clicked() = 0;
    // Both texts have the same type, so the compiler does not notice a swap: purpose consents come
    // first, legitimate interests second.
    virtual void cmp_response(const std::string& purposeConsents, const std::string& purposeLegitimateInterests) = 0;
    // category and name are both texts, so their order matters here too. The duration is a plain
    // 64-bit number, not a TimeSpan, so a caller that measures in TimeSpan converts it first.
    virtual void monitor_performance(const std::string& category, const std::string& name, std::int64_t duration) = 0;
    virtual void push_permission_accepted() = 0;
    virtual void push_permission_denied() = 0;
    virtual void idfa_request_userstatus() = 0;
    // The status is in the method's name, not in an argument, so the caller branches on the
    // tracking status that it was given and makes the matching call.
    virtual void idfa_userstatus_notdetermined() = 0;
    virtual void idfa_userstatus_authorized() = 0;
    virtual void idfa_userstatus_denied() = 0;
    virtual void open_modalnativa_idfa() = 0;
    virtual void allow_modalnativa_idfa() = 0;
    virtual void nottotrack_modalnativa_idfa() = 0;

    // These three send no event: they label crash reports.
    virtual void webview_version(const std::string& userAgent) = 0;
    virtual void http_user_agent_version(const std::string& userAgent) = 0;
    virtual void xp_road_info(const Ref<Domain::XpRoadConfig>& xpRoadConfig) = 0;

    // Screens and settings.
    virtual void home_opened() = 0;
    virtual void store_opened() = 0;
    virtual void friends_opened() = 0;
    virtual void settings_opened() = 0;
    virtual void faq_opened() = 0;
    virtual void contact_us() = 0;
    virtual void privacy_policy() = 0;
    virtual void terms_of_use() = 0;
    virtual void data_management() = 0;
    // Sound, music and vibration each have one call for on and one for off, without an argument,
    // so the caller branches on the new state: music turned off calls music_off.
    virtual void sound_on() = 0;
    virtual void sound_off() = 0;
    virtual void music_on() = 0;
    virtual void music_off() = 0;
    virtual void vibration_on() = 0;
    virtual void vibration_off() = 0;
    virtual void country_choose() = 0;
    virtual void language_choose() = 0;
    virtual void follow_us(const std::string& socialMedia) = 0;
    virtual void info_button_clicked(Domain::InfoOnboardingModalType type) = 0;

    // The life of a match.
    virtual void match_created(const Ref<Domain::Partida>& partida) = 0;
    virtual void match_accepted(const Ref<Domain::Partida>& partida) = 0;
    virtual void match_completed(const Ref<Domain::Partida>& partida) = 0;
    virtual void player_nudge(const Ref<Domain::PartidaResumo>& partida) = 0;
    virtual void tutorial_finished() = 0;
    // Takes the mode itself, as there is no match argument to read it from; trash_clicked and
    // profile_view_statistics do the same.
    virtual void gameplay_tutorial_completed(Domain::GameMode gameMode) = 0;

    // The start and the end of a round, in each mode.
    virtual void gameplay_open(const Ref<Domain::Partida>& partida) = 0;
    // The overload is chosen at compile time from the declared type of the Ref, so a
    // Ref<PartidaIdentificavel> fits none of them; the caller must first narrow it, as ModeOf does
    // with As.
    virtual void gameplay_open(const Ref<Domain::MarathonPartida>& partida) = 0;
    virtual void gameplay_open(const Ref<Domain::SecretWordPartida>& partida) = 0;
    virtual void gameplay_open(const Ref<Domain::ConsensusPartida>& partida) = 0;
    virtual void gameplay_complete(const Ref<Domain::Partida>& partida) = 0;
    virtual void gameplay_complete(const Ref<Domain::MarathonPartida>& partida) = 0;
    // Needs the result beside the match, while the overloads for Partida and MarathonPartida take
    // the match alone.
    virtual void gameplay_complete(const Ref<Domain::SecretWordPartida>& partida,
                                   const Ref<Domain::SecretWordPartidaResultado>& resultado) = 0;
    // Takes the result where gameplay_open takes the ConsensusPartida, so the call has to wait
    // until a result exists.
    virtual void gameplay_complete(const Ref<Domain::ConsensusPartidaResultado>& resultado) = 0;

    // Within a round.
    virtual void categories_shuffle_complete(const Ref<Domain::Partida>& partida) = 0;
    virtual void categories_shuffle_continue(const Ref<Domain::Partida>& partida) = 0;
    // For a round described by a SecretWordRodadaSetup rather than a Partida; the category that
    // was chosen comes first.
    virtual void categories_shuffle_continue(const Ref<Domain::Categoria>& categoriaEscolhida,
                                             const Ref<Domain::SecretWordRodadaSetup>& rodadaSetup) = 0;
    virtual void letterwheel_complete(const Ref<Domain::Partida>& partida) = 0;
    virtual void letter_shuffle(const std::string& letter, int quantidade) = 0;
    virtual void duda_used(const Ref<Domain::Partida>& partida) = 0;
    virtual void duda_received(const Ref<Domain::Partida>& partida) = 0;
    virtual void time_finished(const Ref<Domain::Partida>& partida) = 0;
    // Covers one category and its answer, so a round of five answers takes five calls.
    virtual void category_answer_result(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoria,
                                        const Ref<Domain::Resposta>& resposta) = 0;
    virtual void trash_clicked(Domain::GameMode gameMode) = 0;

    // Power-ups, each reported as currency spent.
    virtual void powerup_shuffleone(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoryBefore,
                                    const Ref<Domain::Categoria>& categoryAfter, const Ref<Domain::Custo>& custo,
                                    Domain::SceneAnalyticsIdentifier origin) = 0;
    // Both lists have the same type, so their order is up to the caller: the categories before the
    // shuffle, then those after. The old list has to be kept until this call.
    virtual void powerup_shuffleall(const Ref<Domain::Partida>& partida,
                                    const std::vector<Ref<Domain::Categoria>>& categoriesBefore,
                                    const std::vector<Ref<Domain::Categoria>>& categoriesAfter,
                                    const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) = 0;
    // Stands in for the overload above where there is no Partida: the language is passed in its
    // place, and the other arguments are the same.
    virtual void powerup_shuffleall(const Ref<Tamsel::Pellum::Language>& language,
                                    const std::vector<Ref<Domain::Categoria>>& categoriesBefore,
                                    const std::vector<Ref<Domain::Categoria>>& categoriesAfter,
                                    const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) = 0;
    // Asks for the old letter, so the caller must save it before the respin replaces it.
    virtual void powerup_respin(const Ref<Domain::Partida>& partida, const std::string& letterBefore,
                                const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_hint(const Ref<Domain::Partida>& partida, const Ref<Domain::Categoria>& categoria,
                              const Ref<Domain::Custo>& custo, Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_revealword(const Ref<Domain::Partida>& partida, const Ref<Domain::Custo>& custo,
                                    Domain::SceneAnalyticsIdentifier origin) = 0;
    // The skipped round is an argument of its own, so the caller must hold on to it when the match
    // moves to the next one.
    virtual void powerup_skip(const Ref<Domain::MarathonPartida>& partida,
                              const Ref<Domain::MarathonRodada>& rodadaPulada, const Ref<Domain::Custo>& custoSkip,
                              Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_dica_marathon(const Ref<Domain::MarathonPartida>& partida, const Ref<Domain::Custo>& custo,
                                       Domain::SceneAnalyticsIdentifier origin) = 0;
    // Hints have a call for each kind of match: powerup_hint takes a Partida, the dica calls a
    // MarathonPartida, a ConsensusPartida or a SecretWordPartida. Handing over the wrong kind does
    // not compile.
    virtual void powerup_dica_consensus(const Ref<Domain::ConsensusPartida>& partida, const Ref<Domain::Custo>& custo,
                                        Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_tamanho_resposta(const Ref<Domain::ConsensusPartida>& partida, const Ref<Domain::Custo>& custo,
                                          Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_dica_palavra_secreta(const Ref<Domain::SecretWordPartida>& partida,
                                              const Ref<Domain::Custo>& custo,
                                              Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void powerup_arrows(const Ref<Domain::SecretWordPartida>& partida, const Ref<Domain::Custo>& custo,
                                Domain::SceneAnalyticsIdentifier origin) = 0;

    // Shares, rematches and reports.
    virtual void share_game(const Ref<Domain::PartidaIdentificavel>& partida) = 0;
    // share_game would take this match too, but has no place for its result.
    virtual void share_marathon(const Ref<Domain::MarathonPartida>& partida,
                                const Ref<Domain::MarathonPartidaResultado>& resultado) = 0;
    virtual void share_secret_word(const Ref<Domain::SecretWordPartida>& partida,
                                   const Ref<Domain::SecretWordPartidaResultado>& resultado) = 0;
    // Takes no match, unlike the two calls above; the result stands alone, as it does in
    // gameplay_complete.
    virtual void share_consensus(const Ref<Domain::ConsensusPartidaResultado>& resultado) = 0;
    /// Takes the new match.
    virtual void match_finished_playagain(const Ref<Domain::Partida>& partida) = 0;
    // Several answers can be reported in one call, with one reason for all of them. A new reason
    // needs a text in GetReportReasonAnalyticsIdentifier as well, which throws for a value that it
    // does not know.
    virtual void report_word(const Ref<Domain::PartidaIdentificavel>& partida, const std::string& letter,
                             const Ref<Domain::Categoria>& categoria, const std::vector<std::string>& respostas,
                             Domain::SceneAnalyticsIdentifier origin,
                             Domain::PalavraReportadaType palavraReportadaType) = 0;
    // Reasons for reporting players and words are separate enums, and their keys differ too:
    // player_report_reason is a number and word_report_reason a text.
    virtual void report_user(const Ref<Domain::PlayerResumo>& player, Domain::ReportReason reason) = 0;

    // Friends, logins and profiles.
    virtual void add_friend(const Ref<Domain::Friend>& added, Domain::TipoAmizadeAnalyticsIdentifier source) = 0;
    virtual void remove_friend() = 0;
    virtual void facebook_connected() = 0;
    virtual void facebook_disconnected() = 0;
    virtual void apple_connected() = 0;
    virtual void apple_disconnected() = 0;
    virtual void googleplay_connected() = 0;
    virtual void googleplay_disconnected() = 0;
    virtual void profile_opened(const Ref<Domain::PlayerIdentificavel>& player) = 0;
    /// To be called while the local player still has the old name.
    virtual void profile_edited(const std::string& newName, const Ref<Domain::AvatarIdentificavel>& avatar) = 0;
    virtual void profile_view_statistics(Domain::GameMode gameMode) = 0;
    virtual void invite_friends(Domain::SceneAnalyticsIdentifier origin) = 0;
    virtual void modal_fb_appear() = 0;
    // The option says what was clicked; showing the modal is reported apart by modal_fb_appear, so
    // a modal that is shown and answered takes both calls.
    virtual void modal_fb_clicked(Domain::FacebookConnectOptions option) = 0;
    virtual void modal_invite_friends_appear() = 0;
    virtual void modal_invite_friends_clicked() = 0;

    // The marathon.
    virtual void marathon_opened(const Ref<Domain::Marathon>& marathon) = 0;
    virtual void marathon_round_open(const Ref<Domain::MarathonPartida>& partida, Domain::MarathonOrigin origin,
                                     Guid roundId, const Ref<Domain::Marathon>& marathon) = 0;
    // Takes plain values instead of a MarathonPartida, so the caller has to see to it that all
    // four belong to the same answer.
    virtual void marathon_answer(bool correct, const std::string& letter, Guid categoryId, int currentScore) = 0;
    virtual void marathon_round_continue(const Ref<Domain::MarathonPartida>& partida, const Ref<Domain::Custo>& custo,
                                         const Ref<Domain::MarathonAnalytics>& analytics,
                                         Domain::SceneAnalyticsIdentifier origin) = 0;
    // Compared with marathon_round_continue, the analytics come right after the match, and a
    // result replaces the cost and the origin.
    virtual void marathon_round_completed(const Ref<Domain::MarathonPartida>& partida,
                                          const Ref<Domain::MarathonAnalytics>& analytics,
                                          const Ref<Domain::MarathonPartidaResultado>& resultado) = 0;
    virtual void marathon_prize(int bestStreak, const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;
    virtual void marathon_tutorial_clicked_1() = 0;
    virtual void marathon_tutorial_clicked_2() = 0;

    // The ladder, which analytics calls the arcade, and the leagues.
    virtual void arcade_opened() = 0;
    virtual void arcade_round_completed(const Ref<Domain::PartidaLadder>& partida) = 0;
    virtual void arcade_character_completed(const Ref<Domain::PartidaLadder>& partida,
                                            const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;
    // This call, arcade_character_completed and arcade_reward_received have identical signatures,
    // so the compiler cannot catch one used for another.
    virtual void arcade_completed(const Ref<Domain::PartidaLadder>& partida,
                                  const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;
    virtual void arcade_reward_received(const Ref<Domain::PartidaLadder>& partida,
                                        const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;
    virtual void ranking_entered() = 0;
    virtual void ranking_started() = 0;
    virtual void ranking_finished(const Ref<Domain::LigaResultado>& resultado) = 0;
    virtual void ranking_reward_received(const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;

    // Onboarding and modals. "Custom" is the collectibles tab.
    virtual void onboarding_events_appear() = 0;
    virtual void onboarding_events_finished() = 0;
    virtual void onboarding_events_tab_finished() = 0;
    virtual void onboarding_events_carousel_appear() = 0;
    // The number is part of the method's name, so a caller that holds it in a variable has to
    // branch: 2 calls the method ending in _2. The custom and ranking families follow the same
    // pattern.
    virtual void onboarding_events_carousel_clicked_1() = 0;
    virtual void onboarding_events_carousel_clicked_2() = 0;
    virtual void onboarding_events_carousel_clicked_3() = 0;
    virtual void onboarding_custom_appear() = 0;
    virtual void onboarding_custom_finished() = 0;
    virtual void onboarding_custom_tab_finished() = 0;
    virtual void onboarding_custom_carousel_appear() = 0;
    virtual void onboarding_custom_carousel_clicked_1() = 0;
    virtual void onboarding_custom_carousel_clicked_2() = 0;
    virtual void onboarding_custom_carousel_clicked_3() = 0;
    virtual void onboarding_ranking_appear() = 0;
    virtual void onboarding_ranking_finished() = 0;
    virtual void onboarding_ranking_tab_finished() = 0;
    virtual void onboarding_ranking_carousel_appear() = 0;
    virtual void onboarding_ranking_carousel_clicked_1() = 0;
    virtual void onboarding_ranking_carousel_clicked_2() = 0;
    virtual void onboarding_ranking_carousel_clicked_3() = 0;
    // Has an appear call alone, while events, custom and ranking also have finished, tab and
    // carousel calls.
    virtual void onboarding_profile_appear() = 0;
    virtual void modal_review() = 0;
    virtual void modal_review_yes() = 0;
    virtual void modal_review_no() = 0;
    virtual void modal_review_store_yes() = 0;
    virtual void modal_review_store_no() = 0;
    /// Throws ArgumentOutOfRangeError for a feature that has no such modal.
    virtual void modal_feature_unlocked(Domain::FeatureType feature, bool letsGoClicked) = 0;

    // Currencies and the shop.
    /// `partida` is the match that earned the prize, or null.
    virtual void currency_received(const Ref<Domain::Premio>& premio, Domain::CurrencyReceivedOrigin itemOrigin,
                                   const Ref<Domain::PartidaIdentificavel>& partida) = 0;
    // No amount is passed, here or in gems_low: the wallet is part of the context that the tracker
    // adds itself, so the player's wallet should already show the low balance.
    virtual void coins_low() = 0;
    virtual void gems_low() = 0;
    virtual void lives_empty() = 0;
    virtual void modal_low_coins() = 0;
    // Each of these modals has its own option enum, so an EmptyLivesModalOptions cannot be passed
    // to modal_no_ads_clicked by mistake.
    virtual void modal_empty_lives(Domain::EmptyLivesModalOptions option) = 0;
    virtual void modal_no_ads_clicked(Domain::NoAdsModalOptions option) = 0;
    // Asks for a transaction id, so it belongs where a purchase already has one;
    // shop_plan2_product has no place for it.
    virtual void shop_plan(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin,
                           const std::string& transactionId) = 0;
    virtual void shop_plan2_product(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin) = 0;
    // Here origin is the scene and source a PurchaseSource; in shop_offer, source is the scene
    // instead. The types differ, so a mix-up does not compile.
    virtual void iap_purchased(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier origin,
                               Domain::PurchaseSource source, const std::string& transactionId) = 0;
    virtual void in_app_purchase_firebase(const Ref<Domain::Product>& product) = 0;
    virtual void shop_offer(const Ref<Domain::Product>& product, Domain::SceneAnalyticsIdentifier source,
                            bool completed) = 0;
    // The two bools stand side by side and can be swapped unnoticed: the daily reward comes first,
    // its doubling second. The keys daily_reward and daily_reward_double are bool as well, and so
    // are written as text.
    virtual void daily_reward_collected(bool dailyReceived, bool doubleReceived,
                                        const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;

    // Advertising.
    /// A full-screen ad has started showing.
    virtual void ad_show() = 0;
    /// A rewarded ad was watched to the end.
    virtual void ad_rwd_show() = 0;
    /// The ad revenue so far lies in the row of the conversion schema that has this value.
    virtual void ConversionSchemaRevenue(int eventIndex) = 0;

    // Progression.
    virtual void level_up(const Ref<Domain::PremiacaoRecebida>& premiacao) = 0;
    /// Takes all current missions, and reports each once for as long as it stays among them.
    virtual void mission_viewed(const std::vector<Ref<Domain::Mission>>& missions) = 0;
    // Takes the progress, not the Mission that mission_reward_collected asks for.
    virtual void mission_completed(const Ref<Domain::MissionProgresso>& mission) = 0;
    virtual void mission_reward_collected(const Ref<Domain::Mission>& mission) = 0;
    // Both missions have the same type, so a swap compiles: the one that goes comes first, its
    // replacement second.
    virtual void mission_swapped(const Ref<Domain::Mission>& swappedMission,
                                 const Ref<Domain::Mission>& newMission) = 0;
    virtual void mission_progress_achieved(const Ref<Domain::MissionMilestone>& marco) = 0;
    virtual void collectibles_opened() = 0;
    virtual void collectible_unlocked(const Ref<Domain::CollectibleResumo>& collectible) = 0;
    // For an unlock that comes with a Despesa; the overload above has no place for one, nor for
    // the list.
    virtual void collectible_unlocked(const Ref<Domain::Despesa>& despesa, const Ref<Domain::Collectible>& collectible,
                                      const Ref<Domain::CollectibleList>& collectibleList) = 0;
    virtual void collectible_equipped(const Ref<Domain::Collectible>& collectible,
                                      const Ref<Domain::CollectibleList>& collectibleList) = 0;
    /// Reports the first of the last four that is neither Unknown nor null.
    virtual void item_unlocked(Domain::SceneAnalyticsIdentifier origin, const Ref<Domain::PlayerLocal>& playerLocal,
                               Domain::GameMode originGameMode, Domain::FeatureType featureUnlocked,
                               const Ref<Domain::Categoria>& categoriaUnlocked,
                               const Ref<Domain::BaseCollectible>& collectibleUnlocked,
                               const Ref<Domain::AvatarIdentificavel>& avatarUnlocked) = 0;
    // Asks for the PlayerLocal, as item_unlocked does, so the caller supplies the player here.
    virtual void xp_road_opened(Domain::OriginXpRoad origin, const Ref<Domain::PlayerLocal>& playerLocal) = 0;
    virtual void home_card_clicked(Domain::HomeOfferCardType cardType, bool completed) = 0;
};

}  // namespace Velkor::Quillo::Service
