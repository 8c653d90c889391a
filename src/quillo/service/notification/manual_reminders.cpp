/*
 * Works out the game's own reminders from the player's current state. Each For method decides from
 * one part of that state which reminders apply and after what delay, then passes them to Remind.
 * Remind drops those already past, builds the payload, finds the channel and hands the finished
 * builder to the sink. Nothing is remembered between calls, so calling a method twice gives its
 * reminders twice.
 */
#include "quillo/service/notification/manual_reminders.h"

#include "base/lists.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/daily/daily_goal.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/player/player_bank.h"

namespace Velkor::Quillo::Service {

namespace {

using Domain::NotificationType;
using Tamsel::Jalvo::Json;
using Tamsel::Plugins::NotificationElement;

/// For what is already waiting for the player.
constexpr TimeSpan Soon = TimeSpan::FromMinutes(10);
constexpr TimeSpan LadderLastHours = TimeSpan::FromHours(4);
constexpr TimeSpan LadderLastDay = TimeSpan::FromDays(1);
constexpr TimeSpan MarathonLastHour = TimeSpan::FromHours(1);

Json About(const Domain::LadderResumo& ladder) {
    return Json::Object({{"Ladder", ladder.PlayerLadderInstance.ToString()}});
}

}  // namespace

ManualReminders::ManualReminders(Ref<Domain::NotificationConfig> config, Sink sink)
    : Config_(std::move(config)), Sink_(std::move(sink)) {}

void ManualReminders::ForLives(const Domain::PlayerBank& bank, const Domain::VidasConfig& vidas) const {
    // Full or unlimited lives leave nothing to wait for; the check also keeps the multiplier below
    // from going negative.
    if (bank.VidasInfinitas() || bank.Vidas() >= vidas.Maximo) return;
    // The next life has its own remaining time, and each further one takes a full cooldown. With 2
    // of 5 lives, 10 minutes to the next and a 30-minute cooldown: 10 + 30 * (5 - 2 - 1) = 70
    // minutes.
    const TimeSpan untilFull = bank.TempoParaProximaVida() + vidas.Cooldown * (vidas.Maximo - bank.Vidas() - 1);
    Remind(*Config_->VidasRestauradas, NotificationType::VidasRestauradas, untilFull);
}

void ManualReminders::ForDailyGoal(const Domain::DailyGoal& goal) const {
    const Domain::NotificationElementDailyGoalReset& element = *Config_->DailyGoalReset;
    const TimeSpan remaining = goal.Remaining();
    // Either condition alone selects the ready text, so a goal in status Resgate gets it even with
    // time remaining.
    if (goal.Status == Domain::DailyGoalStatus::Resgate || remaining <= TimeSpan::Zero()) {
        return Remind({element, element.TitleReady, element.BodyReady}, NotificationType::DailyGoalResetReady, Soon);
    }
    // In cooldown the reminder waits until the time runs out; in the other statuses it comes in
    // ten minutes.
    Remind({element, element.TitleNeedToPlay, element.BodyNeedToPlay}, NotificationType::DailyGoalResetNeedToPlay,
           goal.Status == Domain::DailyGoalStatus::Cooldown ? remaining : Soon);
}

void ManualReminders::ForLadders(const std::vector<Ref<Domain::LadderResumo>>& ladders) const {
    const auto unfinished = Lists::Where(ladders, [](const auto& ladder) { return !ladder->Completa; });
    for (const auto& ladder : unfinished) {
        // With 20 hours left, the 4-hour reminder comes in 16 hours, and the 1-day one gets -4
        // hours, which Remind drops.
        const TimeSpan left = ladder->TempoRestante();
        Remind(*Config_->FinalLadder4H, NotificationType::FinalLadder4H, left - LadderLastHours, About(*ladder));
        Remind(*Config_->FinalLadder1D, NotificationType::FinalLadder1D, left - LadderLastDay, About(*ladder));
    }
    // A separate pass, so the sink receives all end-of-ladder reminders before any cooldown
    // reminder.
    for (const auto& ladder : unfinished) {
        if (ladder->Cooldown->Finished()) continue;
        Remind(*Config_->LadderCooldownEncerrado, NotificationType::CooldownLadder, ladder->Cooldown->RemainingTime(),
               About(*ladder));
    }
}

void ManualReminders::ForScheduledLadders(const std::vector<Ref<Domain::LadderAgendada>>& ladders) const {
    for (const auto& ladder : ladders) {
        if (ladder->Cooldown->Finished()) continue;
        // Here Ladder holds the ladder's own Id, whereas About gives PlayerLadderInstance under
        // the same key.
        Remind({*Config_->LadderAgendada, ladder->Title, ladder->Body}, NotificationType::LadderAgendada,
               ladder->Cooldown->RemainingTime(),
               Json::Object({{"Ladder", ladder->Id.ToString()}, {"ImageUrl", ladder->ImageUrl}}));
    }
}

void ManualReminders::ForMarathon(const Domain::MarathonResumo& marathon) const {
    const TimeSpan untilFreePlay = marathon.CooldownRetry->RemainingTime();
    const TimeSpan left = marathon.TempoRestante();
    // The branches exclude each other, so a marathon yields at most one reminder, and a pending
    // free play takes precedence. With the cooldown finished, 3 hours left gives a reminder in 2
    // hours; 40 minutes left gives one in 40 minutes, but only in status Jogavel.
    if (!marathon.CooldownRetry->Finished() && untilFreePlay > TimeSpan::Zero()) {
        Remind(*Config_->MarathonJogadaGratuita, NotificationType::MarathonJogadaGratuita, untilFreePlay);
    } else if (left > MarathonLastHour) {
        Remind(*Config_->FinalMarathon1H, NotificationType::FinalMarathon1H, left - MarathonLastHour);
    } else if (marathon.Status == Domain::MarathonResumoStatus::Jogavel && left > TimeSpan::Zero()) {
        Remind(*Config_->MarathonPremioResgate, NotificationType::MarathonPremioResgate, left);
    }
}

void ManualReminders::ForLeague(const Domain::PlayerLiga& liga) const {
    if (!liga.IsRanked()) return;
    // A league that has ended has no remaining time to wait for, so its reminder uses the short
    // fixed delay.
    Remind(*Config_->FinalLiga, NotificationType::FinalLiga, liga.HasLeagueEnded() ? Soon : liga.TempoRestante());
}

void ManualReminders::Remind(const NotificationElement& element, NotificationType type, TimeSpan delay,
                             const Json& about) const {
    if (delay < TimeSpan::Zero()) return;  // Its moment has passed.
    // Type travels as the enum's number, so renumbering NotificationType changes what readers of
    // the payload see.
    Json payload = Json::Object({{"Title", element.Title}, {"Body", element.Body}, {"Type", static_cast<int>(type)}});
    for (const auto& [name, value] : about.Members()) payload.Set(name, value);

    // The element names its channel by id, and the configuration has to contain that channel.
    const auto channel =
        Lists::Single(Config_->Channels, [&](const auto& each) { return each->Id == element.Channel; });
    // Enabled is passed along, not tested here: a disabled element still reaches the sink.
    const Tamsel::Plugins::BaseNotificationElement kind(element.Identificador, element.Enabled, channel, payload,
                                                        element.Trigger);
    Sink_(New<Tamsel::Plugins::NotificationBuilder>(NotificationElement(kind, element.Title, element.Body), delay,
                                                    /*ocorrencias=*/1));
}

}  // namespace Velkor::Quillo::Service
