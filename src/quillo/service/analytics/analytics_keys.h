/*
 * Declares the parameters of events as compile-time constants that pair a name on the wire with a
 * value type. Calling a constant gives a Facts with one entry, and catalogue rows list the same
 * constants to say what they report. Lookup goes by address, so a fact and a row must use the same
 * constant, not merely the same name.
 */
#pragma once

#include "quillo/service/analytics/event_definition.h"

namespace Velkor::Quillo::Service {

// KEY(int, level) becomes a TypedKey<int> named level whose Name is "level", so renaming a
// constant also renames the parameter on the wire. The outer braces build the TypedKey and the
// inner ones its AnalyticsKey base. Static constexpr members are inline, so each has one address
// in the whole program, which Facts relies on.
#define KEY(Type, key) static constexpr TypedKey<Type> key = {{#key}}

/// Every parameter that the game's events report, with the type of its values. ToParameter says how each is written.
struct AnalyticsKeys {
    using Text = std::string;

    // The player.
    KEY(int, level);
    KEY(int, league);
    KEY(int, rank);
    KEY(int, lives);
    KEY(int, current_coins);
    KEY(int, current_gems);
    KEY(int, friends_qtd);
    KEY(Text, lang);
    KEY(Text, collectible_duda);
    KEY(Text, collectible_skin);
    KEY(Text, collectible_frame);
    // The bool overload of ToParameter wins over the template, so true goes out as the text
    // "True", not as a number.
    KEY(bool, completed_daily);

    // The session and the system.
    KEY(int, time_elapsed);
    KEY(int, push_id);
    KEY(int, player_lifes);
    KEY(int, background_time);
    KEY(bool, consent_shown);
    KEY(Text, cmp_purpose_consents);
    KEY(Text, cmp_purpose_legitimate_interests);
    KEY(Text, category);
    KEY(Text, name);
    KEY(Text, social_media);
    KEY(Text, info_button);
    KEY(Text, modal_options);
    KEY(std::int64_t, duration);

    // A match.
    KEY(Guid, match_id);
    // Takes a plain number, so a GameMode must go through ParseGameModeToAnalyticsIdentifier
    // first, which gives -1 for a mode without a number.
    KEY(int, game_mode);
    KEY(int, match_result);
    KEY(int, match_opponent);
    KEY(int, rounds_played);
    KEY(int, expire_time);
    KEY(int, powerups_used);
    KEY(Text, match_language);
    KEY(Text, origin);
    KEY(Text, desafio_tipo);
    KEY(Text, final_score);
    KEY(TimeSpan, match_time);
    KEY(DateTime, match_date);
    KEY(DateTime, match_accepted_date);
    KEY(DateTime, played_date);
    KEY(DateTime, completed_date);
    // An empty optional still counts as a stated fact, so ValueOf finds it instead of throwing.
    KEY(std::optional<Text>, ad_ntw);

    // A round.
    KEY(Guid, round_id);
    KEY(Guid, category_id);
    // The five slots are separate keys: an event that lists them all needs a fact for each, or it
    // is not sent.
    KEY(Guid, category_id_1);
    KEY(Guid, category_id_2);
    KEY(Guid, category_id_3);
    KEY(Guid, category_id_4);
    KEY(Guid, category_id_5);
    KEY(Guid, category_selected);
    KEY(int, round_number);
    KEY(int, round_result);
    KEY(int, answer_result_1);
    KEY(int, answer_result_2);
    KEY(int, answer_result_3);
    KEY(int, answer_result_4);
    KEY(int, answer_result_5);
    KEY(int, total_guesses);
    KEY(int, acertos);
    KEY(TimeSpan, round_time);
    KEY(Text, letter);
    KEY(float, answer_result);
    KEY(bool, answer_rare);

    // Shares, reports, friends and profiles.
    KEY(Guid, share_id);
    KEY(Guid, reported_player_id);
    KEY(Guid, friend_id);
    KEY(Guid, avatar_id);
    KEY(Text, reported_word);
    KEY(Text, word_report_reason);
    KEY(Text, friend_name);
    KEY(int, player_report_reason);
    KEY(int, friend_source);
    KEY(int, profile_type);
    KEY(bool, name_edit);
    KEY(bool, facebook);

    // The marathon.
    KEY(int, mtn_origin);
    KEY(int, mtn_rank);
    KEY(int, mtn_score);
    KEY(int, mtn_answer);
    KEY(int, round_score);
    KEY(int, round_best_streak);
    KEY(int, best_streak);
    KEY(int, qtd_correct);
    KEY(int, qtd_categories);
    KEY(int, skips_used);
    KEY(TimeSpan, mtn_time);

    // The ladder and the leagues.
    KEY(Guid, ladder_id);
    KEY(Text, ladder_challenger);
    KEY(int, ladder_progress);
    KEY(int, acd_origin);
    KEY(int, final_position);

    // Prizes and currencies.
    KEY(int, coins_earned);
    KEY(int, gems_earned);
    KEY(int, xp_earned);
    KEY(int, coins_spent);
    KEY(int, gems_spent);
    KEY(int, currency_amount);
    KEY(Text, currency_type);
    KEY(Text, item_type);
    KEY(Text, item_id);
    KEY(Text, item_origin);
    KEY(Text, user_extra_params);
    KEY(Text, extra_params);
    KEY(bool, daily_reward);
    KEY(bool, daily_reward_double);

    // Purchases.
    KEY(Text, product_id);
    KEY(Text, af_currency);
    KEY(Text, currency);
    KEY(Text, purchase_transaction_id);
    KEY(Text, purchase_currency);
    KEY(Text, purchase_source);
    KEY(Text, purchase_item_type);
    KEY(Text, shop_offer_source);
    KEY(Decimal, af_revenue);
    KEY(Decimal, gross_revenue);
    KEY(double, purchase_revenue);
    KEY(double, price);
    KEY(double, introductory_price);
    KEY(int, coins_received);
    KEY(int, gems_received);
    KEY(int, quantity);
    // An int key turns a bool argument into 1 or 0, where a bool key would write "True" or
    // "False"; the same goes for the two below.
    KEY(int, subscription);
    KEY(int, free_trial);
    KEY(int, shop_offer_accepted);
    // Written without the macro because the constant and the wire name differ: it sends "origin"
    // as a number, while the key named origin sends a text under that name.
    static constexpr TypedKey<int> origin_number{{"origin"}};

    // Progression.
    KEY(int, new_level);
    KEY(int, mission_slot);
    KEY(int, mission_pool);
    KEY(int, swapped_mission_pool);
    KEY(int, collectible_type);
    KEY(int, collectible_owned);
    KEY(int, collectible_purchased);
    KEY(int, event_completed);
    KEY(Text, mission_private_name);
    KEY(Text, mission_type);
    KEY(Text, mission_progress);
    KEY(Text, swapped_private_name);
    KEY(Text, collectible);
    KEY(Text, card_type);
    KEY(bool, mission_reward_double);
    KEY(Guid, collectible_unlocked);
};

#undef KEY

}  // namespace Velkor::Quillo::Service
