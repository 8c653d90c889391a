/*
 * Gives the analytics service its view of the running game by forwarding each question to the
 * service that knows the answer. The class holds no game state, so an answer reflects the moment
 * of the call. The constructor at the end creates this context and hands it to the analytics
 * service.
 */
#include "base/lists.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {
namespace {

/// Answers from the game's services, each looked up when it is asked, since most of them call the tracker in turn.
class ServiceTrackerContext : public Tamsel::Service::BaseService, public ITrackerContext {
public:
    using BaseService::BaseService;

    // The result can be tested for null, as DidPause does before it reads the player's lives.
    Ref<Domain::PlayerLocal> PlayerLocal() const override { return GetService<IAccountService>()->PlayerLocal(); }
    Ref<Domain::Config> Config() const override { return GetService<IConfigService>()->Config(); }

    // This is the language of the app's locale, which need not match the language a round is
    // played in; the secret word event takes that one from its setup.
    std::string AppLanguageCode() const override {
        return GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language->Code;
    }

    int FriendCount() const override { return Lists::Count(GetService<IFriendsService>()->Friends()); }

    bool IsFriend(const Ref<Domain::PlayerPublico>& player) const override {
        return GetService<IFriendsService>()->IsFriend(player);
    }

    bool IsFacebookFriend(const Ref<Domain::PlayerPublico>& player) const override {
        // IsFriend comes first so that the short circuit keeps GetFriendState, whose result is
        // dereferenced at once, from being called for players who are not friends.
        return IsFriend(player) &&
               GetService<IFriendsService>()->GetFriendState(player)->ContainsType(Domain::AmizadeType::Facebook);
    }

    bool IsFacebookConnected() const override { return GetService<ISocialService>()->FacebookHandler()->Connected(); }
    bool IsOnboarding() const override { return GetService<ITutorialService>()->OnboardingTutorial()->Ongoing; }
    bool IsDailyGoalCompleted() const override { return GetService<IDailyGoalService>()->DailyReady(); }

    int MarathonPoints() const override {
        // Without a summary the points are 0, so a player with no marathon and one who has scored
        // nothing give the same answer.
        const auto summary = GetService<IMarathonService>()->MarathonResumo();
        return summary ? summary->Pontuacao : 0;
    }

    // The optional keeps a missing network name distinct from an empty one.
    std::optional<std::string> AdNetworkName() const override {
        return GetService<IQuilloAdService>()->AdUnitNetworkName;
    }

    // The listener is passed straight on and no reference to it is kept here.
    void RegisterPauseListener(const Ref<Tamsel::Core::IPauseListener>& listener) override {
        GetService<IApplicationService>()->RegisterPauseListener(listener);
    }
};

}  // namespace

// Delegates to the constructor that takes a context, so all member set-up stays there. The context
// is built from the same serviceUtils, which lets its lookups go through the same services as the
// analytics service.
QuilloAnalyticsService::QuilloAnalyticsService(const Tamsel::Service::ServiceUtils& serviceUtils)
    : QuilloAnalyticsService(serviceUtils, New<ServiceTrackerContext>(serviceUtils)) {}

}  // namespace Velkor::Quillo::Service
