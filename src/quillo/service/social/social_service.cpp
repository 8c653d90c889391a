/*
 * Makes the four login handlers, starts those that apply at boot, and passes log-outs and
 * confirmations to the handler that a login type names. InitSocialPlugins hands over the services,
 * initializes the handlers and then undoes unconfirmed links, in that order. Most other calls use
 * the handlers without a null check and so must come later; DisconnectAllNetworks makes them
 * itself. The service also finds players, matches Facebook friends with game accounts, and opens
 * the configured pages.
 */
#include "quillo/service/social/social_service.h"

#include "base/field_table.h"
#include "platform/i_url_opener.h"
#include "platform/platform.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/social/apple_sig_in_handler.h"
#include "quillo/service/social/facebook_handler.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/keychain_handler.h"
#include "quillo/service/social/play_games_handler.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Tamsel::Plugins;

FIELD_TABLE(SocialSettings, (), FacebookNonce, FacebookUrl, InstagramUrl, TwitterUrl, TikTokUrl, FacebookGroupUrl,
            DiscordUrl);

namespace {

constexpr int SearchLimit = 10;

const std::string& UrlOf(const SocialSettings& settings, SocialLink social) {
    switch (social) {
        case SocialLink::Facebook:
            return settings.FacebookUrl;
        case SocialLink::Instagram:
            return settings.InstagramUrl;
        case SocialLink::Twitter:
            return settings.TwitterUrl;
        case SocialLink::TikTok:
            return settings.TikTokUrl;
        default:
            // Unknown ends here too, so a caller must pass a real network.
            throw ArgumentOutOfRangeError("social");
    }
}

const std::string& UrlOf(const SocialSettings& settings, CommunityLink community) {
    if (community == CommunityLink::Facebook) return settings.FacebookGroupUrl;
    if (community == CommunityLink::Discord) return settings.DiscordUrl;
    throw ArgumentOutOfRangeError("community");
}

// A success that names the endpoint although no request was made, so local and cached answers have
// the same form as those of the server.
ServiceResponse<> WithoutCall(Tamsel::Service::ServiceCode code) {
    return ServiceResponse<>::CreateSuccessEmptyServiceResponse(code);
}

}  // namespace

SocialService::SocialService(const ServiceUtils& serviceUtils, Ref<SocialSettings> settings)
    : BaseService(serviceUtils), Settings_(NotNull(std::move(settings), "settings")) {}

void SocialService::Init() {
    // One handler stands for all four, as they are made together. When DisconnectAllNetworks has
    // come first, the boot step keeps the handlers made then, with their state.
    if (FacebookHandler_) return;
    const ServiceUtils& utils = *this;
    AppleSignInHandler_ = New<AppleSigInHandler>(utils, GetPluginManager<IAppleSignInManager>());
    FacebookHandler_ =
        New<Service::FacebookHandler>(utils, GetPluginManager<IFacebookManager>(), Settings_->FacebookNonce);
    KeychainHandler_ = New<Service::KeychainHandler>(GetPluginManager<IKeychainManager>());
    GoogleHandler_ = New<PlayGamesHandler>(utils, GetPluginManager<IPlayGamesManager>());
}

Task<ServiceResponse<>> SocialService::InitSocialPlugins() {
    Init();
    const auto analytics = GetService<IQuilloAnalyticsService>();
    AppleSignInHandler_->SetAnalyticsService(analytics);
    FacebookHandler_->SetServices(analytics, GetService<IFriendsService>(), GetService<ITutorialService>());
    // Until this point the Google handler has no analytics, so an earlier log-out sends no event.
    GoogleHandler_->SetAnalyticsService(analytics);

    ServiceResponse<> result = co_await FacebookHandler_->Initialize();
    // At most one of these two is initialized, and Google goes first. The result is that of the
    // last handler started: Google's where Play Games is supported, Facebook's where neither is.
    if (GoogleHandler_->Supported()) {
        result = co_await GoogleHandler_->Initialize();
    } else if (AppleSignInHandler_->Supported()) {
        result = co_await AppleSignInHandler_->Initialize(LoadAppleSignInUserSpecs());
    }
    // Comes last because the log-outs need started handlers: the one for Play Games does nothing
    // unless connected, and the silent sign-in above may be what connects it.
    ValidateNetworks();
    co_return result;
}

std::string SocialService::LoadAppleSignInUserSpecs() const {
    const auto prefs = LoadDocument<SocialPrefs>();
    // Empty when no preferences are stored yet.
    return prefs ? prefs->AppleId : std::string();
}

/// Undoes the links that were started but never confirmed.
void SocialService::ValidateNetworks() {
    const auto prefs = LoadOrCreateDocument<SocialPrefs>();
    std::vector<LoginType> unconfirmed;
    if (prefs->InvalidFacebook) unconfirmed.push_back(LoginType::Facebook);
    // Where Play Games is not supported, the mark is left stored and no log-out is tried; Apple's
    // is treated alike.
    if (prefs->InvalidPlayGames && GoogleHandler_->Supported()) unconfirmed.push_back(LoginType::GooglePlayGames);
    if (prefs->InvalidAppleSignIn && AppleSignInHandler_->Supported())
        unconfirmed.push_back(LoginType::SignInWithApple);

    for (const LoginType loginType : unconfirmed) {
        LogoutSocialByType(loginType);
        // A log-out stores preferences of its own, which an older copy would overwrite.
        const auto current = LoadDocument<SocialPrefs>();
        // Without clearing the mark, the same network would be logged out again at every boot.
        current->Validate(loginType);
        SaveDocument(current);
    }
}

Task<ServiceResponse<std::vector<Ref<PlayerResumo>>>> SocialService::SearchQuilloPlayers(std::string query) {
    // The key is the exact text, so "Ana" and "ana" are two searches. Failed searches are not
    // kept, but an empty result is, and it is answered from here the next time.
    if (SearchCache_.contains(query)) co_return {SearchCache_[query], WithoutCall(EndPoints::Player_Search)};
    const auto answer = co_await ApiCaller->Call<Model::Response::PlayerResumoList>(
        EndPoints::Player_Search, HttpData().AddField("texto", query).AddField("limit", SearchLimit));
    const auto players = answer.ToDomain();
    if (players.Fail()) co_return players;

    const auto friends = GetService<IFriendsService>();
    // Friends are taken out after the server has applied the limit, so fewer players may come
    // back: ten found with three friends among them leave seven.
    SearchCache_[query] =
        Lists::Where(players.Data, [&](const Ref<PlayerResumo>& player) { return !friends->IsFriend(player); });
    co_return {SearchCache_[query], answer};
}

Task<ServiceResponse<Ref<PlayerResumo>>> SocialService::GetPlayerFromDisplayPlayer(Ref<IDisplayPlayer> displayPlayer) {
    // Only players from Facebook need a lookup. For any other source the given object itself is
    // returned, cast to PlayerResumo.
    if (displayPlayer->Source() != FriendSource::Facebook) {
        co_return {displayPlayer.Cast<PlayerResumo>(), WithoutCall(EndPoints::Player_List)};
    }
    const auto [players, response] = co_await FacebookHandler_->GetPlayersByFacebookId({displayPlayer->FacebookId()});
    // A failed lookup and one that finds nobody both return without a player; the response tells
    // them apart.
    if (!players || players->empty()) co_return response;
    // The caller's object learns the id as well, not just the returned player.
    displayPlayer->UpdateQuilloId(players->front());
    co_return {players->front(), response};
}

Task<ServiceResponse<std::vector<Ref<IDisplayPlayer>>>> SocialService::GetFacebookFriendsQuilloId() {
    std::vector<std::string> unmatched;
    for (const Ref<IDisplayPlayer>& player : FacebookFriends()) {
        // Only friends without a game id are asked about: with 50 friends of whom 3 have none, 3
        // ids are sent.
        if (player->QuilloId().IsEmpty()) unmatched.push_back(player->FacebookId());
    }
    if (unmatched.empty()) co_return {FacebookFriends(), WithoutCall(EndPoints::Player_List)};

    const auto [players, response] = co_await FacebookHandler_->GetPlayersByFacebookId(unmatched);
    if (!players) co_return response;
    GetService<IFriendsService>()->UpdateQuilloIds(*players);
    // The list is built again after the update so that it shows the new ids. It holds all Facebook
    // friends, including those still without a match.
    co_return {FacebookFriends(), response};
}

std::vector<Ref<IDisplayPlayer>> SocialService::FacebookFriends() const {
    std::vector<Ref<IDisplayPlayer>> players;
    for (const Ref<Friend>& entry : GetService<IFriendsService>()->Friends()) {
        // Chosen by the type of the friendship, not by the player's Source(), which
        // GetPlayerFromDisplayPlayer goes by.
        if (entry->State->ContainsType(AmizadeType::Facebook)) players.push_back(entry->Player);
    }
    return players;
}

void SocialService::LogoutSocialByType(LoginType loginType) {
    // A type with no line here, such as Unknown or CloudKeychain, is ignored without an error.
    if (loginType == LoginType::GooglePlayGames) GoogleHandler_->Logout();
    if (loginType == LoginType::SignInWithApple) AppleSignInHandler_->Logout();
    if (loginType == LoginType::Facebook) FacebookHandler_->Logout();
}

void SocialService::ValidateNetworkAfterConflict(LoginType loginType) {
    // Link leaves the invalid mark set on a conflict. This clears it for Google; otherwise the
    // next boot would undo the link that the player has just settled.
    if (loginType == LoginType::GooglePlayGames) GoogleHandler_->ValidateOnDatabase();
    if (loginType == LoginType::SignInWithApple) AppleSignInHandler_->ValidateOnDatabase();
    if (loginType == LoginType::Facebook) FacebookHandler_->OnFacebookConnectSuccess();
}

void SocialService::DisconnectAllNetworks() {
    // Unknown equals none of the four types tested, so no login is spared.
    DisconnectAllNetworks(LoginType::Unknown);
}

void SocialService::DisconnectAllNetworks(LoginType exception) {
    // The server can disown the player before the boot has come to the plug-ins.
    Init();
    if (exception != LoginType::Facebook && FacebookHandler_->Supported()) FacebookHandler_->Logout();
    if (exception != LoginType::GooglePlayGames && GoogleHandler_->Supported()) GoogleHandler_->Logout();
    if (exception != LoginType::SignInWithApple && AppleSignInHandler_->Supported()) AppleSignInHandler_->Logout();
    // The entry is overwritten with empty values and not removed, so a later Read still finds one.
    // Sparing CloudKeychain keeps the stored token.
    if (exception != LoginType::CloudKeychain && KeychainHandler_->Supported()) KeychainHandler_->Write({}, {}, {});
}

void SocialService::OpenSocialLink(SocialLink social) {
    // Looked up first, so a value without a page throws before the follow_us event is sent.
    const std::string& url = UrlOf(*Settings_, social);
    GetService<IQuilloAnalyticsService>()->follow_us(std::string(EnumName(social)));
    Platform::Get<Platform::IUrlOpener>()->OpenUrl(url);
}

void SocialService::OpenCommunityLink(CommunityLink community) {
    // Unlike a social link, this sends no analytics event.
    Platform::Get<Platform::IUrlOpener>()->OpenUrl(UrlOf(*Settings_, community));
}

}  // namespace Velkor::Quillo::Service
