/*
 * Searches for players by name or code, among the friends and on the server. The field's text
 * reaches TryDoSearch, which keeps the latest query and starts a repeating timer; the timer's Tick
 * sends a query only once it has stopped changing. DoSearch then fills the two lists of rows and
 * shows them together when the server has answered. Show opens a search and Hide ends it, and
 * queries are only timed between the two.
 */
#include "quillo/controller/friends/friend_search_controller.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/strings.h"
#include "engine/controls/text_field.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_social_service.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Origin = FriendActions::Origin;

FIELD_TABLE(SearchAreaController, (Component), SearchInputField_);
FIELD_TABLE(FriendSearchController, (Component), CloseSearchButton_, PlayerNotFoundMessage_, FriendsSearchListContent_,
            AllSearchListContent_, CardTemplate_, ContainerLoadingController_);

namespace {

constexpr int ShortestQuery = 3;
constexpr float TickSeconds = 2;

/// Unknown when neither the name nor the code holds the query.
Origin HowFound(const Ref<IDisplayPlayer>& player, const std::string& query) {
    // Case is ignored, so "ANA" is found in "Mariana". The name is tried before the code, so a
    // player who matches by both counts as found by name. Only a PlayerResumo has a code to look
    // at; other players can match by name alone.
    const auto holdsQuery = [&](const std::string& text) {
        const Culture culture = Culture::Current();
        return Strings::Contains(Strings::ToLower(text, culture), Strings::ToLower(query, culture));
    };
    if (holdsQuery(player->DisplayName())) return Origin::FindViaName;
    const auto summary = player.As<PlayerResumo>();
    return summary && holdsQuery(summary->Profile->Codigo) ? Origin::FindViaID : Origin::Unknown;
}

void DestroyAll(std::vector<Handle<SearchableFriendCardController>>& rows) {
    for (const auto& row : rows) Destroy(row);
    rows.clear();
}

}  // namespace

Handle<SearchAreaController> SearchAreaController::Init(Action<> searchStart, Action<std::string> onSearch) {
    SearchInputField_->OnSelected.Add(std::move(searchStart));
    SearchInputField_->OnValueChanged.Add(std::move(onSearch));
    return this;
}

void SearchAreaController::Clear() {
    // Should this raise OnValueChanged, the empty text is too short for TryDoSearch and starts
    // nothing.
    SearchInputField_->SetText("");
    SearchInputField_->SetFocus(false);
}

Handle<FriendSearchController> FriendSearchController::Init(const FriendActions& actions, GameMode gameMode,
                                                            Action<> searchEnd) {
    Actions_ = actions;
    GameMode_ = gameMode;
    const Handle<Engine::IAudioManager> audio = actions.Screen->GetManager<Engine::IAudioManager>();
    ContainerLoadingController_->Init(actions.Screen->GetService<Service::IQuilloAnalyticsService>(), audio);
    CloseSearchButton_->Init(std::move(searchEnd), audio);
    return this;
}

void FriendSearchController::Show() {
    // Only the first call of a search clears the rows. Selecting the field again during it leaves
    // the results as they are.
    if (std::exchange(Procurando_, true)) return;
    HideResults();
    DestroyAll(FriendsSearchList_);
    DestroyAll(GlobalSearchList_);
}

void FriendSearchController::Hide() {
    // Rows are left in place here and are removed by the next Show, so they can still be seen
    // while the view moves back. Forgetting both queries lets the same text be searched again next
    // time.
    SearchTick_.Cancel();
    Procurando_ = Procurou_ = false;
    ProximaPesquisa_.clear();
    UltimaPesquisa_.clear();
    ContainerLoadingController_->HideError();
}

void FriendSearchController::TryDoSearch(const std::string& text) {
    const std::string query = Strings::Trim(text);
    // The length is taken after trimming: " an " counts 2 and is dropped, and the last query that
    // was long enough stays in force.
    if (Strings::Length(query) < ShortestQuery) return;
    ProximaPesquisa_ = query;
    // One timer serves the whole search; further typing only changes the query that it will find.
    if (Procurando_ && !SearchTick_.IsPending())
        SearchTick_ = CallRepeating(TickSeconds, TickSeconds, [this] { Tick(); });
}

void FriendSearchController::Tick() {
    // A query has to survive from one tick to the next. With "ana" typed at 0 s, the tick at 2 s
    // takes it over and the tick at 4 s searches; if it becomes "anab" at 3 s, the tick at 4 s
    // takes that over and the search waits until 6 s. Procurou_ then stops later ticks from
    // repeating it, even after a failure, until the query changes.
    if (ProximaPesquisa_ != UltimaPesquisa_) {
        UltimaPesquisa_ = ProximaPesquisa_;
        Procurou_ = false;
    } else if (!std::exchange(Procurou_, true)) {
        DoSearch();
    }
}

Task<> FriendSearchController::DoSearch() {
    auto spinner =
        Actions_.Screen->GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(ContainerLoadingController_);
    HideResults();
    // The friends' rows are made at once but stay hidden, as their list was just switched off,
    // until the server's answer is in. If that fails, the error appears instead.
    DoLocalSearch(ProximaPesquisa_);
    const ServiceResponse<> response = co_await DoDatabaseSearch(ProximaPesquisa_);
    spinner.Release();
    if (IsDestroyed()) co_return;
    if (response.Ok) {
        UpdateListStates();
    } else {
        ContainerLoadingController_->ShowError(response);
    }
}

void FriendSearchController::DoLocalSearch(const std::string& query) {
    DestroyAll(FriendsSearchList_);
    for (const Ref<Friend>& each : Actions_.Screen->GetService<Service::IFriendsService>()->Friends()) {
        // Unknown means no match, which serves as the filter for friends.
        if (HowFound(each->Player, query) == Origin::Unknown) continue;
        AddRow(each->Player, {.IsFriend = true, .IsFacebookFriend = each->State->ContainsType(AmizadeType::Facebook)});
    }
}

Task<ServiceResponse<>> FriendSearchController::DoDatabaseSearch(std::string query) {
    // The query is this coroutine's own copy, so typing during the wait cannot change what the
    // rows are matched against.
    const auto response = co_await Actions_.Screen->GetService<Service::ISocialService>()->SearchQuilloPlayers(query);
    if (IsDestroyed()) co_return response;
    // Old rows go only now, with no wait before the new ones are added, so two overlapping
    // searches cannot mix their rows.
    DestroyAll(GlobalSearchList_);
    if (!response.Ok) co_return response;
    // Unlike friends, players from the server are kept even when HowFound gives Unknown.
    for (const Ref<PlayerResumo>& player : response.Data) AddRow(player, {.TipoAmizade = HowFound(player, query)});
    co_return response;
}

void FriendSearchController::OnFriendAdded(const Ref<Friend>& newFriend) {
    const auto isTheirs = [&](const auto& row) { return row->DisplayPlayer() == newFriend->Player; };
    // A newer search may have replaced the row while the server was being asked.
    if (const auto row = std::ranges::find_if(GlobalSearchList_, isTheirs); row != GlobalSearchList_.end()) {
        Destroy(*row);
        GlobalSearchList_.erase(row);
    }
    // The friend gets a row even if no row was found to remove, and it goes to the end of the
    // friends' results.
    AddRow(newFriend->Player, {.IsFriend = true});
    UpdateListStates();
}

void FriendSearchController::AddRow(const Ref<IDisplayPlayer>& player,
                                    SearchableFriendCardController::Options options) {
    options.GameMode = GameMode_;
    // IsFriend picks both the parent on screen and the vector. The two must agree, because
    // UpdateListStates shows each parent by whether its vector is empty.
    const auto row = Instantiate(CardTemplate_, options.IsFriend ? FriendsSearchListContent_ : AllSearchListContent_);
    (options.IsFriend ? FriendsSearchList_ : GlobalSearchList_).push_back(row->Init(player, Actions_, options));
}

void FriendSearchController::HideResults() {
    PlayerNotFoundMessage_->SetActive(false);
    FriendsSearchListContent_->SetActive(false);
    AllSearchListContent_->SetActive(false);
}

void FriendSearchController::UpdateListStates() {
    FriendsSearchListContent_->SetActive(!FriendsSearchList_.empty());
    AllSearchListContent_->SetActive(!GlobalSearchList_.empty());
    // The message needs both lists to be empty; a single friend or player is enough to hide it.
    PlayerNotFoundMessage_->SetActive(FriendsSearchList_.empty() && GlobalSearchList_.empty());
}

}  // namespace Velkor::Quillo::Controller
