/*
 * Shares an attribution link that carries the player's own code, and redeems the code that arrives
 * in somebody else's link. CreateAttributionListeners loads the stored conversion record and
 * registers one callback for two kinds of link data; the callback reads that record, so the
 * registration has to come first. A redeemed code ends with the inviter in the local friend list,
 * and possibly with a level-up event for analytics.
 */
#include "quillo/service/social/invite_friends_service.h"

#include "base/logging.h"
#include "base/strings.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/settings/conversion.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/model/social/invite_friends_redeem.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/pellum/share_native.h"
#include "tamsel/plugins/attribution/attribution_response.h"

namespace Velkor::Quillo::Service {

using Tamsel::Jalvo::Json;
using Tamsel::Plugins::IAttributionManager;

namespace {

constexpr const char* Campaign = "Invite Friends";
constexpr const char* CodeKey = "code";
constexpr const char* LanguageKey = "lang";
constexpr int HttpBadRequest = 400;

/// Anybody can make up a link, so data of another shape simply has no code.
std::string CodeIn(const std::string& data) {
    try {
        const Json json = Json::ParseObject(data);
        // For {"code":"AB12","lang":"pt"} this gives AB12. Without the code key it gives an empty
        // string, which the caller takes as nothing to redeem.
        return json.Contains(CodeKey) ? json[CodeKey].AsString() : std::string();
    } catch (const Tamsel::Jalvo::JsonError&) {
        return {};
    }
}

}  // namespace

void InviteFriendsService::CreateAttributionListeners() {
    // Kept in the member because the callback later marks and saves this same object.
    ConversionData_ = LoadOrCreateDocument<Domain::Conversion>();
    const ConversionDataListener::DataCallback redeem = Bind(this, &InviteFriendsService::AddFriendFromAttributionLink);
    // Once the conversion has been used, its slot gets a null callback and only the second source
    // can still redeem.
    GetPluginManager<IAttributionManager>()->SetConversionDataListener(
        New<ConversionDataListener>(ConversionData_->Used ? nullptr : redeem, redeem));
}

Task<ServiceResponse<Ref<Domain::InviteFriendsResponse>>> InviteFriendsService::ShareLink() {
    const auto texts = GetService<ITextService>();
    const auto attribution = GetService<IConfigService>()->Config()->GlobalConfig->AttributionGameConfig;
    const std::string language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language->Code;
    // The code goes under the key that CodeIn reads back, so the two must change together, and
    // links already sent still carry the old one.
    const auto link = co_await GetPluginManager<IAttributionManager>()->GenerateUserInviteLink(
        attribution->InstallAppId, Campaign, {{CodeKey, OwnCode()}, {LanguageKey, language}});

    if (link.Ok) {
        Share(texts->GetString(TextKey::invite_friends_subject),
              texts->GetFormat(TextKey::invite_friends_body, {link.Data}));
    } else {
        Log::E(this, link.SupportCode.Cast<Tamsel::Plugins::AttributionSupportCode>()->Exception);
    }
    // One response serves both outcomes, and link.Ok decides between them. It tells that the link
    // was made, not that the player has sent it to anybody.
    co_return ServiceResponse<>::CreateRawServiceResponse(EndPoints::InviteFriends_CreateLink, link.Ok,
                                                          ServiceResponseStatus::Ok, "", true, false, HttpBadRequest,
                                                          nullptr);
}

void InviteFriendsService::Share(const std::string& subject, const std::string& body) {
    ShareNative->ShareLink(subject, body);
}

Task<> InviteFriendsService::AddFriendFromAttributionLink(ConversionDataListener::Source source, std::string data) {
    if (source == ConversionDataListener::Source::Conversion) {
        if (ConversionData_->Used) co_return;
        // Marked and saved before the data is even read, so a conversion counts as used also when
        // it holds no code or the redeem call fails. The other source skips this block and may
        // redeem again and again.
        ConversionData_->WasUsed();
        SaveDocument(ConversionData_);
    }
    const std::string code = CodeIn(data);
    // Players who open their own link end here, without a request.
    if (Strings::IsBlank(code) || code == OwnCode()) co_return;

    const auto answer = co_await ApiCaller->Call<Model::Response::InviteFriendsRedeem>(
        EndPoints::InviteFriends_Redeem, HttpData().AddField(CodeKey, code));
    if (answer.Fail() || !answer.Record || !answer.Record->Convidante) co_return;
    const auto converted = answer.ToDomain();
    if (converted.Fail()) co_return;
    const auto& redeem = converted.Data;
    const auto prize = redeem->PremiacaoRecebida;
    // The prize and its progress are both optional. They decide only about the analytics event;
    // the friend list is updated either way.
    if (prize && prize->ProgressaoPremiacaoProgressaoXp && prize->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel()) {
        GetService<IQuilloAnalyticsService>()->level_up(prize);
    }
    GetService<IFriendsService>()->UpdateLocalFriendList(redeem->Convidante);
}

std::string InviteFriendsService::OwnCode() const {
    // Read anew on each call, so it follows the player whom the account service holds at that
    // moment.
    return GetService<IAccountService>()->PlayerLocal()->Profile->Codigo;
}

}  // namespace Velkor::Quillo::Service
