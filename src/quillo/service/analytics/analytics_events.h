/*
 * Declares the analytics events as compile-time constants, through two macros that are undefined
 * again at the end. Each definition holds its own identifier as text, the event's name, a route
 * and an ordered list of keys; nothing here sends an event or holds a parameter's value. The keys
 * are inherited privately, so outside code reaches the events but neither the keys nor the shared
 * runs. The runs stand ahead of the events because a constexpr member can only be initialised from
 * constants defined above it. Changing a run changes every event that names it.
 */
#pragma once

#include "quillo/service/analytics/analytics_keys.h"

namespace Velkor::Quillo::Service {

// The route is written bare, so Backend becomes Routing::Backend and a misspelt one does not
// compile. What follows the route may be keys, runs or a mix, in order. With nothing after it the
// list becomes KeyList(), an event without parameters.
#define EVENT_AS(builder, name, route, ...) \
    static constexpr EventDefinition builder = {#builder, name, Routing::route, KeyList(__VA_ARGS__)}
// The usual case, where identifier and name are the same text: EVENT(home_opened, Backend) gives
// "home_opened" twice, Routing::Backend and an empty list. Renaming the constant therefore renames
// the event as well. To change only one of the two, use EVENT_AS.
#define EVENT(name, route, ...) EVENT_AS(name, #name, route, __VA_ARGS__)

/// The event catalogue: each event's name, who hears of it, and its parameters in their order on the wire.
/// Dashboards and campaigns depend on all three.
class AnalyticsEvents : AnalyticsKeys {
    // Runs of keys that several events share.
    static constexpr KeyList League{league, rank};
    // For events that report all three. The RoundEnd run needs just collectible_duda and names
    // that key alone.
    static constexpr KeyList Equipped{collectible_duda, collectible_skin, collectible_frame};
    // Fits only where the order is coins, gems, xp. Events that put gems first, such as
    // marathon_prize and mission_reward_collected, spell the keys out to keep their own order.
    static constexpr KeyList Earnings{coins_earned, gems_earned, xp_earned};
    static constexpr KeyList Extras{user_extra_params, extra_params};
    static constexpr KeyList Outcome{match_result, match_opponent, final_score};
    static constexpr KeyList Round{game_mode, round_number, match_language};
    // Runs may nest. This one reads round_time, game_mode, round_number, match_language,
    // collectible_duda, round_id, so a key added to Round also lands in the middle here.
    static constexpr KeyList RoundEnd{round_time, Round, collectible_duda, round_id};
    static constexpr KeyList Categories{category_id_1, category_id_2, category_id_3, category_id_4, category_id_5};
    // In gameplay_complete this run follows Categories directly, so answer_result_1 comes five
    // places after category_id_1. A key added to either run shifts that distance.
    static constexpr KeyList Answers{answer_result_1, answer_result_2, answer_result_3, answer_result_4,
                                     answer_result_5};
    // Has xp ahead of coins and gems, which is why Earnings is not used.
    static constexpr KeyList ModeResult{round_id,  round_time,   lang,        category_id,
                                        xp_earned, coins_earned, gems_earned, user_extra_params};
    // Shared by marathon_round_continue and marathon_round_completed, which differ in the keys
    // around it.
    static constexpr KeyList Run{round_best_streak, qtd_correct, qtd_categories, current_coins,
                                 mtn_score,         round_score, skips_used};
    // With Earnings and League opened up this makes thirteen keys. It serves both
    // arcade_character_completed and arcade_completed, so a change for one of them changes the
    // other.
    static constexpr KeyList LadderWin{match_language, final_score, round_number, Earnings,  completed_daily,
                                       ad_ntw,         League,      lang,         ladder_id, desafio_tipo};
    static constexpr KeyList Bundle{coins_received, gems_received};
    // The pool comes before the type. The mission_viewed event has another order with mission_slot
    // in between, so it cannot use this run.
    static constexpr KeyList Mission{mission_private_name, mission_pool, mission_type};
    static constexpr KeyList Collectible{collectible, collectible_type, collectible_owned, collectible_purchased};

public:
    // The session and the system.
    EVENT(player_created, Backend);
    EVENT(loading_long, Backend);
    EVENT(loading_end, Backend, time_elapsed, consent_shown);
    EVENT(session_begin, Backend, League, current_coins, friends_qtd, current_gems);
    // Has push_id in front and lacks the current_gems that ends session_begin, so the shared keys
    // sit one place later than there.
    EVENT(push_session_begin, Backend, push_id, League, current_coins, friends_qtd);
    EVENT(app_to_background, Backend, player_lifes);
    EVENT(app_to_foreground, Backend, background_time);
    EVENT(force_update_appeared, Backend);
    EVENT(force_update_clicked, Backend);
    EVENT(cmp_response, Backend, cmp_purpose_consents, cmp_purpose_legitimate_interests);
    // The second key is really called name. It stays that key although the macros have a parameter
    // of the same name, because parameters are replaced in the macro's body and not inside the
    // arguments.
    EVENT(monitor_performance, Backend, category, name, duration);
    EVENT(push_permission_accepted, Backend);
    EVENT(push_permission_denied, Backend);
    EVENT(idfa_request_userstatus, Backend);
    EVENT(idfa_userstatus_notdetermined, Backend);
    EVENT(idfa_userstatus_authorized, Backend);
    EVENT(idfa_userstatus_denied, Backend);
    EVENT(open_modalnativa_idfa, Backend);
    EVENT(allow_modalnativa_idfa, Backend);
    EVENT(nottotrack_modalnativa_idfa, Backend);

    // Screens and settings.
    EVENT(home_opened, Backend);
    EVENT(store_opened, Backend);
    EVENT(friends_opened, Backend);
    EVENT(settings_opened, Backend);
    EVENT(faq_opened, Backend);
    EVENT(contact_us, Backend);
    EVENT(privacy_policy, Backend);
    EVENT(terms_of_use, Backend);
    EVENT(data_management, Backend);
    EVENT(other_games, Backend);
    EVENT(sound_on, Backend);
    EVENT(sound_off, Backend);
    EVENT(music_on, Backend);
    EVENT(music_off, Backend);
    EVENT(vibration_on, Backend);
    EVENT(vibration_off, Backend);
    EVENT(country_choose, Backend);
    EVENT(language_choose, Backend);
    EVENT(follow_us, Backend, social_media);
    EVENT(info_button_clicked, Backend, info_button);

    // The life of a match.
    EVENT(match_created, Backend, game_mode, origin, match_language, match_opponent, completed_daily, match_date,
          match_id, desafio_tipo, lang, friends_qtd);
    EVENT(match_accepted, Backend, game_mode, origin, match_language, completed_daily, match_date, match_accepted_date,
          match_id);
    // Opened up, this is seventeen keys, from game_mode to origin. Coins and gems are listed
    // singly because Earnings would bring in xp_earned, which this event does not carry.
    EVENT(match_completed, Backend, game_mode, match_language, Outcome, match_time, round_number, coins_earned,
          gems_earned, completed_daily, League, completed_date, match_id, match_date, friends_qtd, origin);
    EVENT(match_expired, Backend, game_mode, match_language, rounds_played, match_date, match_id, lang);
    EVENT(player_nudge, Backend, game_mode, expire_time, rounds_played, match_id);
    EVENT(gameplay_tutorial_completed, Backend, game_mode, level, current_coins);
    // Unlike the other events of this group it also goes to attribution. Setting the route to
    // Backend would end that without any compile error.
    EVENT(tutorial_finished, AttributionAndBackend);

    // The start and the end of a round.
    EVENT(gameplay_open, Backend, game_mode, round_number, round_time, match_language, letter, Categories,
          completed_daily, Equipped, played_date, round_id, match_id, match_date, level, origin, desafio_tipo);
    // Twenty-five keys once the four runs are opened up. Category ids and answers are two separate
    // blocks and not pairs, and the round's number and time are not among the keys.
    EVENT(gameplay_complete, Backend, game_mode, match_language, letter, Categories, Answers, Equipped, match_id,
          match_date, League, level, xp_earned, origin, desafio_tipo, user_extra_params);
    // Has the same keys as the consensus event below, so only the event's name tells the two modes
    // apart.
    EVENT(secret_word_round_completed, Backend, ModeResult);
    EVENT(consensus_round_completed, Backend, ModeResult);

    // Within a round.
    EVENT(categories_shuffle_complete, Backend, Round, Categories);
    // The keys of categories_shuffle_complete with category_selected added at the end, nine in
    // all. The first eight keep the same places in both events.
    EVENT(categories_shuffle_continue, Backend, Round, Categories, category_selected);
    EVENT(letterwheel_complete, Backend, Round, letter, Categories);
    EVENT(letter_shuffle, Backend, letter, powerups_used, level);
    // This event and the next two share one list, so a key meant for just one of them must be
    // added after RoundEnd in that event and not inside the run.
    EVENT(duda_used, Backend, RoundEnd);
    EVENT(duda_received, Backend, RoundEnd);
    EVENT(time_finished, Backend, RoundEnd);
    EVENT(category_answer_result, Backend, game_mode, category_id, letter, match_language, answer_result, answer_rare);
    EVENT(trash_clicked, Backend, game_mode);

    // Shares, rematches and reports.
    EVENT(share_game, Backend, game_mode, share_id, match_language, Outcome, round_number, powerups_used, match_date,
          match_id);
    EVENT(match_finished_share, Backend, share_id);
    EVENT(marathon_share, Backend, match_language, share_id, mtn_score, round_score, round_best_streak, qtd_correct,
          mtn_time);
    // Differs from consensus_share only in the last key, total_guesses here and acertos there.
    EVENT(secret_word_share, Backend, match_language, share_id, category_id, total_guesses);
    EVENT(consensus_share, Backend, match_language, share_id, category_id, acertos);
    EVENT(match_finished_playagain, Backend, game_mode, match_language, Outcome, round_number, powerups_used, ad_ntw,
          match_id);
    EVENT(report_word, Backend, game_mode, origin, match_language, letter, category_id, reported_word,
          word_report_reason, lang);
    EVENT(report_user, Backend, reported_player_id, player_report_reason);

    // Friends, logins and profiles.
    EVENT(add_friend, Backend, friend_source, friend_name, friend_id, League);
    EVENT(remove_friend, Backend);
    EVENT(facebook_connected, Backend);
    EVENT(facebook_disconnected, Backend);
    EVENT(apple_connected, Backend);
    EVENT(apple_disconnected, Backend);
    EVENT(googleplay_connected, Backend);
    EVENT(googleplay_disconnected, Backend);
    EVENT(profile_opened, Backend, profile_type);
    EVENT(profile_edited, Backend, name_edit, avatar_id, facebook);
    EVENT(view_statistics, Backend, game_mode);
    EVENT(invite_friends, Backend, origin);
    EVENT(modal_fb_appear, Backend);
    EVENT(modal_fb_clicked, Backend, modal_options);
    EVENT(modal_invite_friends_appear, Backend);
    EVENT(modal_invite_friends_clicked, Backend);

    // The marathon.
    EVENT(marathon_opened, Backend, lang, rank, level, league, lives, current_coins, mtn_rank, mtn_score);
    // Gives rank before league, the reverse of the League run, so the two are written out. Using
    // the run here would swap them on the wire. The keys mtn_origin and origin are separate
    // parameters and both are sent.
    EVENT(marathon_round_open, Backend, mtn_origin, round_id, lang, rank, league, level, lives, current_coins, mtn_rank,
          mtn_score, origin, desafio_tipo);
    EVENT(marathon_answer, Backend, mtn_answer, lang, level, letter, category_id, current_coins, mtn_score,
          round_score);
    EVENT(marathon_round_continue, Backend, lang, level, letter, category_id, Run);
    // Here level comes after category_id, while marathon_round_continue has it right after lang.
    // Code that reads by position must not treat the two starts as equal.
    EVENT(marathon_round_completed, Backend, lang, letter, category_id, level, Run, mtn_time, xp_earned);
    // The key needs its class in front because an event further down has the same name and hides
    // the inherited key within this class. Without the qualifier the name would no longer mean the
    // key once the class is complete.
    EVENT(marathon_prize, Backend, lang, level, mtn_score, best_streak, gems_earned, coins_earned, xp_earned,
          AnalyticsKeys::collectible_unlocked);
    EVENT(marathon_tutorial_clicked_1, Backend);
    EVENT(marathon_tutorial_clicked_2, Backend);

    // The ladder and the leagues.
    EVENT(arcade_opened, Backend);
    // Carries both acd_origin and origin, which are different keys, so a caller has two values to
    // supply.
    EVENT(arcade_round_completed, Backend, game_mode, round_number, ladder_challenger, ladder_progress, round_time,
          round_result, match_language, completed_daily, Equipped, completed_date, ad_ntw, round_id, ladder_id,
          acd_origin, origin, powerups_used, xp_earned);
    // The thirteen keys of arcade_completed with game_mode in front and ladder_challenger behind,
    // so each shared key sits one place later than in that event.
    EVENT(arcade_character_completed, Backend, game_mode, LadderWin, ladder_challenger);
    EVENT(arcade_completed, Backend, LadderWin);
    EVENT(arcade_reward_received, Backend, match_language, match_result, final_score, round_number, powerups_used,
          Earnings, ad_ntw, League);
    EVENT(ranking_entered, Backend, League);
    EVENT(ranking_started, Backend, League);
    EVENT(ranking_finished, Backend, League, final_position);
    // Sends the league without the rank, so the League run does not fit.
    EVENT(ranking_reward_received, Backend, league, final_position, gems_earned, xp_earned);

    // Onboarding and modals.
    EVENT(onboarding_events_appear, Backend);
    EVENT(onboarding_events_finished, Backend);
    EVENT(onboarding_events_tab_finished, Backend);
    EVENT(onboarding_events_carousel_appear, Backend);
    // The step is part of the event's name and there are no parameters, so a fourth step would
    // need a new event. The same holds for the other numbered carousel events.
    EVENT(onboarding_events_carousel_clicked_1, Backend);
    EVENT(onboarding_events_carousel_clicked_2, Backend);
    EVENT(onboarding_events_carousel_clicked_3, Backend);
    EVENT(onboarding_custom_appear, Backend);
    EVENT(onboarding_custom_finished, Backend);
    EVENT(onboarding_custom_tab_finished, Backend);
    EVENT(onboarding_custom_carousel_appear, Backend);
    EVENT(onboarding_custom_carousel_clicked_1, Backend);
    EVENT(onboarding_custom_carousel_clicked_2, Backend);
    EVENT(onboarding_custom_carousel_clicked_3, Backend);
    EVENT(onboarding_ranking_appear, Backend);
    EVENT(onboarding_ranking_finished, Backend);
    EVENT(onboarding_ranking_tab_finished, Backend);
    EVENT(onboarding_ranking_carousel_appear, Backend);
    EVENT(onboarding_ranking_carousel_clicked_1, Backend);
    EVENT(onboarding_ranking_carousel_clicked_2, Backend);
    EVENT(onboarding_ranking_carousel_clicked_3, Backend);
    EVENT(onboarding_profile_appear, Backend);
    EVENT(modal_review, Backend);
    EVENT(modal_review_yes, Backend);
    EVENT(modal_review_no, Backend);
    EVENT(modal_review_store_yes, Backend);
    EVENT(modal_review_store_no, Backend);
    EVENT(modal_arcade, Backend, modal_options);
    EVENT(modal_secret_word, Backend, modal_options);
    EVENT(modal_marathon, Backend, modal_options);
    EVENT(modal_consensus, Backend, modal_options);
    EVENT(modal_zen, Backend, modal_options);

    // Currencies.
    EVENT(currency_received, Backend, currency_type, currency_amount, item_origin, Extras);
    // The amount comes before the type here, but after it in currency_received. Take care when
    // copying a parameter list from one to the other, since the order is part of the contract.
    EVENT(currency_spent, Backend, item_type, item_id, currency_amount, currency_type, lang, item_origin, Extras);
    EVENT(coins_low, Backend);
    EVENT(gems_low, Backend);
    EVENT(lives_empty, Backend);
    EVENT(modal_low_coins, Backend);
    EVENT(modal_empty_lives, Backend, modal_options);
    EVENT(modal_no_ads_clicked, Backend, modal_options);
    // Gems come before coins here, the reverse of level_up.
    EVENT(daily_reward_collected, Backend, daily_reward, daily_reward_double, gems_earned, coins_earned);

    // The shop.
    EVENT(shop_plan, Attribution, origin, product_id, af_currency, af_revenue, gross_revenue, Bundle);
    // Identifier and name have to differ, because the angle brackets cannot be part of an
    // identifier. To this header the bracketed part is plain text, and nothing here replaces it.
    // Like the other two shop_plan events it goes to attribution alone, so the backend does not
    // hear of it.
    EVENT_AS(shop_plan2_, "shop_plan2_<name>", Attribution, origin, product_id, Bundle);
    // Its name is the same text as the identifier of the event above, so the two fields of a
    // definition must not be mixed up in a lookup. It starts with origin_number where the others
    // start with origin.
    EVENT_AS(shop_plan2_product, "shop_plan2_", Attribution, origin_number, product_id, Bundle);
    // Shares just product_id with in_app_purchase_firebase below; currency and price go under
    // different keys in the two, so one parameter list cannot serve both.
    EVENT(iap_purchased, Backend, purchase_transaction_id, purchase_currency, purchase_revenue, purchase_source,
          purchase_item_type, product_id, user_extra_params);
    EVENT(in_app_purchase_firebase, Backend, product_id, price, currency, quantity, subscription, free_trial,
          introductory_price);
    EVENT(shop_offer, AttributionAndBackend, product_id, shop_offer_source, shop_offer_accepted);

    // Advertising.
    EVENT(ad_show, AttributionAndBackend);
    EVENT(wf_inter_show, AttributionAndBackend);
    EVENT(wf_rwd_show, AttributionAndBackend);
    // The identifier says what the constant is for in code, while the name on the wire is just
    // "rev_". Renaming the constant leaves the name as it is.
    EVENT_AS(ConversionSchemaRevenue, "rev_", AttributionAndBackend);

    // Progression.
    EVENT(level_up, Backend, new_level, coins_earned, gems_earned, League);
    // Written out because mission_slot stands between the type and the pool, and the type comes
    // first here.
    EVENT(mission_viewed, Backend, mission_private_name, mission_type, mission_slot, mission_pool);
    EVENT(mission_completed, Backend, Mission);
    // Gems, coins, xp: the order of marathon_prize and not that of Earnings.
    EVENT(mission_reward_collected, Backend, Mission, mission_reward_double, gems_earned, coins_earned, xp_earned);
    EVENT(mission_swapped, Backend, Mission, swapped_private_name, swapped_mission_pool);
    EVENT(mission_progress_achieved, Backend, mission_progress);
    EVENT(collectibles_opened, Backend);
    // This declaration hides the inherited key of the same name for the whole class, including the
    // lines above it. An event that wants the key must write AnalyticsKeys in front, as
    // marathon_prize does.
    EVENT(collectible_unlocked, Backend, coins_spent, gems_spent, Collectible);
    EVENT(collectible_equipped, Backend, Collectible);
    EVENT(item_unlocked, Backend, item_type, item_id, item_origin, level, Extras);
    EVENT(xp_road_opened, Backend, origin, level);
    EVENT(home_card_clicked, AttributionAndBackend, card_type, event_completed);

    // Milestones.
    EVENT(match_start_3, AttributionAndBackend);
    // The milestones carry no parameters: the number is only part of the name, and no threshold is
    // stored that code could read. Whoever raises the event must pick the constant that matches
    // the count, and a new threshold needs a new line here. All of them go to attribution as well
    // as to the backend.
    EVENT(match_start_5, AttributionAndBackend);
    EVENT(match_start_7, AttributionAndBackend);
    EVENT(match_start_10, AttributionAndBackend);
    EVENT(match_start_15, AttributionAndBackend);
    EVENT(match_start_20, AttributionAndBackend);
    EVENT(match_start_30, AttributionAndBackend);
    EVENT(match_start_50, AttributionAndBackend);
    EVENT(match_start_100, AttributionAndBackend);
    EVENT(gameplay_open_friends, AttributionAndBackend);
    EVENT(gameplay_open_5_friends, AttributionAndBackend);
    EVENT(gameplay_open_10_friends, AttributionAndBackend);
    EVENT(gameplay_open_20_friends, AttributionAndBackend);
    EVENT(match_completed_fb_friends_5, AttributionAndBackend);
    EVENT(match_completed_fb_friends_10, AttributionAndBackend);
    EVENT(match_completed_fb_friends_20, AttributionAndBackend);
    EVENT(match_completed_fb_friends_30, AttributionAndBackend);
    EVENT(gameplay_completed_50, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_7, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_10, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_15, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_25, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_30, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_50, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_100, AttributionAndBackend);
    EVENT(gameplay_completed_repeat_150, AttributionAndBackend);
    // Uses four of the numbers that gameplay_completed_repeat has too: 25, 50, 100 and 150. The
    // prefix is what keeps the two series apart.
    EVENT(sp_round_completed_repeat_25, AttributionAndBackend);
    EVENT(sp_round_completed_repeat_50, AttributionAndBackend);
    EVENT(sp_round_completed_repeat_100, AttributionAndBackend);
    EVENT(sp_round_completed_repeat_150, AttributionAndBackend);
    EVENT(ads_anywhere_5_once, AttributionAndBackend);
    EVENT(ads_anywhere_10_once, AttributionAndBackend);
    EVENT(ads_anywhere_15_once, AttributionAndBackend);
    EVENT(ads_anywhere_20_once, AttributionAndBackend);
    EVENT(ads_anywhere_25_once, AttributionAndBackend);
    EVENT(ads_anywhere_30_once, AttributionAndBackend);
    EVENT(ads_anywhere_50_once, AttributionAndBackend);
    EVENT(ads_anywhere_75_once, AttributionAndBackend);
    EVENT(ads_anywhere_100_once, AttributionAndBackend);
    // All five numbers of this series also occur among the once events above, so 10 has both
    // ads_anywhere_10_once and ads_anywhere_repeat_10. They are separate events, and raising one
    // does not raise the other.
    EVENT(ads_anywhere_repeat_10, AttributionAndBackend);
    EVENT(ads_anywhere_repeat_20, AttributionAndBackend);
    EVENT(ads_anywhere_repeat_30, AttributionAndBackend);
    EVENT(ads_anywhere_repeat_50, AttributionAndBackend);
    EVENT(ads_anywhere_repeat_100, AttributionAndBackend);
    EVENT(rwd_3, AttributionAndBackend);
};

#undef EVENT
#undef EVENT_AS

}  // namespace Velkor::Quillo::Service
