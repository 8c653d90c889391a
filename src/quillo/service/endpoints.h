#pragma once

#include <string>
#include <utility>

#include "base/enum.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Quillo::Service {

/// The numbers by which support codes and logs know the game's calls and downloads.
NAMED_ENUM(QuilloServiceCode, Unknown = 0, PlayerLogin = 1001, PlayerRegister = 1002, PlayerAvatar = 1004,
           PlayerPublico = 1005, PlayerFollow = 1006, PlayerUnfollow = 1007, PlayerBlock = 1008, PlayerUnblock = 1009,
           PlayerReport = 1010, PlayerRecover = 1011, PlayerEraseData = 1012, PlayerFollowing = 1013,
           PlayerSearch = 1014, PlayerList = 1015, PlayerCobrar = 1016, PlayerFlag = 1017, CategoriaList = 1101,
           PartidaRandom = 1201, PartidaPlay = 1202, PartidaGet = 1203, PartidaList = 1204, PartidaNudge = 1205,
           PartidaDesafios = 1206, PartidaPlayLadder = 1207, PartidaOponentes = 1208, PartidaSugestoes = 1209,
           PartidaScheudule = 1211, PartidaUnscheudule = 1212, LigaRanking = 1301, LigaResultado = 1302,
           LigaTiers = 1303, LigaRankingAmigos = 1305, LadderList = 1401, LadderGet = 1402, LadderPartida = 1403,
           LadderAvatarThumb = 1404, LadderAvatarFull = 1405, LadderAgendadaList = 1406, ConfigGet = 1501,
           CollectibleEquip = 1601, CollectibleList = 1602, CollectibleUnlock = 1603, ProfileMe = 1701,
           ProfileOther = 1702, ProfileUpdate = 1703, ProfileFlags = 1704, AvatarList = 1801, SocialInitFacebook = 1901,
           SocialConnectFacebook = 1902, SocialInitGooglePlay = 1903, SocialConnectGooglePlay = 1904,
           SocialInitAppleSignIn = 1905, SocialConnectAppleSignIn = 1906, DailyGoalGet = 2001, DailyGoalCollect = 2002,
           DailyGoalCollectDouble = 2003, TextDataManagement = 2101, TextConsent = 2102, ConsentGet = 2201,
           ConsentAccept = 2202, PalavraReport = 2301, PalavraHint = 2302, ReportConsensus = 2303, ReportSecreta = 2304,
           TimedRewardCollect = 2401, InviteFriendsRedeem = 2501, InviteFriendsCreateLink = 2502,
           LocalNotificationInit = 2601, PushMessagingInit = 2701, MarathonResumo = 2801, MarathonGet = 2802,
           MarathonPlay = 2803, MarathonConteudo = 2804, MarathonTerminarPartida = 2805, MissionChange = 2901,
           MissionCollect = 2902, MissionList = 2903, MissionResumo = 2904, MissionCollectDouble = 2905,
           RewardCollect = 3001, RewardCollectDoubleXp = 3002, SecretWordPartida = 3101, SecretWordPlay = 3102,
           SecretWordTerminarPartida = 3103, SecretWordConteudo = 3104, ConsensusConteudo = 3201,
           ConsensusPartida = 3202, ConsensusPlay = 3203, ConsensusTerminarPartida = 3204, EventsHallGet = 3301,
           ConversionSchema = 3401, Idfa = 3501);

/// The operations of the game server. Paths are sent exactly as they are written here, letter case included.
namespace QuilloServiceEndPointCode {

constexpr const char* PlayerEndPoint = "player";
constexpr const char* CategoriaEndPoint = "categoria";
constexpr const char* PartidaEndPoint = "partida";
constexpr const char* RankingEndPoint = "liga";
constexpr const char* LadderEndPoint = "ladder";
constexpr const char* ConfigEndPoint = "config";
constexpr const char* CollectibleEndPoint = "collectible";
constexpr const char* ProfileEndPoint = "profile";
constexpr const char* AvatarEndPoint = "avatar";
constexpr const char* SocialEndPoint = "social";
constexpr const char* DailyGoalEndPoint = "dailygoal";
constexpr const char* ConsentEndPoint = "consent";
constexpr const char* PalavraEndPoint = "palavra";
constexpr const char* TimedRewardedEndPoint = "timedreward";
constexpr const char* InviteFriends = "invitefriends";
constexpr const char* LocalNotificationEndPoint = "localnotification";
constexpr const char* PushMessagingEndPoint = "pushmessaging";
constexpr const char* MarathonEndPoint = "marathon";
constexpr const char* MissionEndPoint = "missao";
constexpr const char* RewardedEndPoint = "reward";
constexpr const char* PalavraSecretaEndPoint = "palavrasecreta";
constexpr const char* ConsensusEndPoint = "palavraconsensus";

using Entry = Tamsel::Service::ServiceEndPointCode;
using Code = QuilloServiceCode;

constexpr Entry Player_Login{Code::PlayerLogin, PlayerEndPoint, "/login"};
constexpr Entry Player_Register{Code::PlayerRegister, PlayerEndPoint, "/register"};
constexpr Entry Player_Publico{Code::PlayerPublico, PlayerEndPoint, "/publico"};
constexpr Entry Player_Follow{Code::PlayerFollow, PlayerEndPoint, "/follow"};
constexpr Entry Player_Unfollow{Code::PlayerUnfollow, PlayerEndPoint, "/unfollow"};
constexpr Entry Player_Block{Code::PlayerBlock, PlayerEndPoint, "/block"};
constexpr Entry Player_Unblock{Code::PlayerUnblock, PlayerEndPoint, "/unblock"};
constexpr Entry Player_Report{Code::PlayerReport, PlayerEndPoint, "/report"};
constexpr Entry Player_Recover{Code::PlayerRecover, PlayerEndPoint, "/recover"};
constexpr Entry Player_Erase_Data{Code::PlayerEraseData, PlayerEndPoint, "/erasedata"};
constexpr Entry Player_Following{Code::PlayerFollowing, PlayerEndPoint, "/following"};
constexpr Entry Player_Search{Code::PlayerSearch, PlayerEndPoint, "/search"};
constexpr Entry Player_List{Code::PlayerList, PlayerEndPoint, "/list"};
constexpr Entry Player_Cobrar{Code::PlayerCobrar, PlayerEndPoint, "/cobrar"};

constexpr Entry Categoria_List{Code::CategoriaList, CategoriaEndPoint, "/list"};

constexpr Entry Partida_Random{Code::PartidaRandom, PartidaEndPoint, "/random"};
constexpr Entry Partida_Play{Code::PartidaPlay, PartidaEndPoint, "/play"};
constexpr Entry Partida_Get{Code::PartidaGet, PartidaEndPoint, "/get"};
constexpr Entry Partida_List{Code::PartidaList, PartidaEndPoint, "/list"};
constexpr Entry Partida_Nudge{Code::PartidaNudge, PartidaEndPoint, "/nudge"};
constexpr Entry Partida_Desafios{Code::PartidaDesafios, PartidaEndPoint, "/desafios"};
constexpr Entry Partida_Play_Ladder{Code::PartidaPlayLadder, PartidaEndPoint, "/playLadder"};
constexpr Entry Partida_Oponentes{Code::PartidaOponentes, PartidaEndPoint, "/oponentes"};
constexpr Entry Partida_Sugestoes{Code::PartidaSugestoes, PartidaEndPoint, "/sugestoes"};
constexpr Entry Partida_Schedule{Code::PartidaScheudule, PartidaEndPoint, "/schedule"};
constexpr Entry Partida_Unschedule{Code::PartidaUnscheudule, PartidaEndPoint, "/unschedule"};

constexpr Entry Liga_Ranking{Code::LigaRanking, RankingEndPoint, "/ranking"};
constexpr Entry Liga_Resultado{Code::LigaResultado, RankingEndPoint, "/resultado"};
constexpr Entry Liga_Tiers{Code::LigaTiers, RankingEndPoint, "/tiers"};
constexpr Entry Liga_Ranking_Amigos{Code::LigaRankingAmigos, RankingEndPoint, "/rankingamigos"};

constexpr Entry Ladder_List{Code::LadderList, LadderEndPoint, "/list"};
constexpr Entry Ladder_Get{Code::LadderGet, LadderEndPoint, "/get"};
constexpr Entry Ladder_Partida{Code::LadderPartida, LadderEndPoint, "/partida"};
constexpr Entry Ladder_Agendada_List{Code::LadderAgendadaList, LadderEndPoint, "/ListAgendadas"};

constexpr Entry Config_Get{Code::ConfigGet, ConfigEndPoint, "/get"};

constexpr Entry Collectible_Equip{Code::CollectibleEquip, CollectibleEndPoint, "/equip"};
constexpr Entry Collectible_List{Code::CollectibleList, CollectibleEndPoint, "/list"};
constexpr Entry Collectible_Unlock{Code::CollectibleUnlock, CollectibleEndPoint, "/unlock"};

constexpr Entry Profile_Me{Code::ProfileMe, ProfileEndPoint, "/me"};
constexpr Entry Profile_Other{Code::ProfileOther, ProfileEndPoint, "/other"};
constexpr Entry Profile_Update{Code::ProfileUpdate, ProfileEndPoint, "/update"};

constexpr Entry Avatar_List{Code::AvatarList, AvatarEndPoint, "/list"};

constexpr Entry Social_Init_Facebook{Code::SocialInitFacebook, SocialEndPoint, "/initfacebook"};
constexpr Entry Social_Connect_Facebook{Code::SocialConnectFacebook, SocialEndPoint, "/linkfacebook"};
constexpr Entry Social_Init_GooglePlay{Code::SocialInitGooglePlay, SocialEndPoint, "/initgoogle"};
constexpr Entry Social_Connect_GooglePlay{Code::SocialConnectGooglePlay, SocialEndPoint, "/linkgoogle"};
constexpr Entry Social_Init_AppleSignIn{Code::SocialInitAppleSignIn, SocialEndPoint, "/initapple"};
constexpr Entry Social_Connect_AppleSignIn{Code::SocialConnectAppleSignIn, SocialEndPoint, "/linkapple"};

constexpr Entry DailyGoal_Get{Code::DailyGoalGet, DailyGoalEndPoint, "/get"};
constexpr Entry DailyGoal_Collect{Code::DailyGoalCollect, DailyGoalEndPoint, "/collect"};
constexpr Entry DailyGoal_CollectDouble{Code::DailyGoalCollectDouble, DailyGoalEndPoint, "/collectDouble"};

constexpr Entry Consent_Get{Code::ConsentGet, ConsentEndPoint, "/get"};
constexpr Entry Consent_Accept{Code::ConsentAccept, ConsentEndPoint, "/accept"};

constexpr Entry Palavra_Report{Code::PalavraReport, PalavraEndPoint, "/report"};
constexpr Entry Palavra_Hint{Code::PalavraHint, PalavraEndPoint, "/hint"};
constexpr Entry Palavra_Report_Consensus{Code::ReportConsensus, PalavraEndPoint, "/reportconsensus"};
constexpr Entry Palavra_Report_Secreta{Code::ReportSecreta, PalavraEndPoint, "/reportsecreta"};

constexpr Entry TimedReward_Collect{Code::TimedRewardCollect, TimedRewardedEndPoint, "/collect"};

constexpr Entry InviteFriends_Redeem{Code::InviteFriendsRedeem, InviteFriends, "/redeem"};
constexpr Entry InviteFriends_CreateLink{Code::InviteFriendsCreateLink, InviteFriends, "/createlink"};

constexpr Entry LocalNotification_Init{Code::LocalNotificationInit, LocalNotificationEndPoint, "/init"};

constexpr Entry Marathon_Resumo{Code::MarathonResumo, MarathonEndPoint, "/resumo"};
constexpr Entry Marathon_Get{Code::MarathonGet, MarathonEndPoint, "/get"};
constexpr Entry Marathon_Play{Code::MarathonPlay, MarathonEndPoint, "/play"};
constexpr Entry Marathon_Conteudo{Code::MarathonConteudo, MarathonEndPoint, "/conteudo"};
constexpr Entry Marathon_Terminar_Partida{Code::MarathonTerminarPartida, MarathonEndPoint, "/terminarPartida"};

constexpr Entry Mission_Change{Code::MissionChange, MissionEndPoint, "/troca"};
constexpr Entry Mission_Collect{Code::MissionCollect, MissionEndPoint, "/coleta"};
constexpr Entry Mission_List{Code::MissionList, MissionEndPoint, "/list"};
constexpr Entry Mission_Resumo{Code::MissionResumo, MissionEndPoint, "/resumo"};
constexpr Entry Mission_Collect_Double{Code::MissionCollectDouble, MissionEndPoint, "/coletadobrada"};

constexpr Entry Reward_Collect{Code::RewardCollect, RewardedEndPoint, "/collect"};
constexpr Entry Reward_Collect_Double_Xp{Code::RewardCollectDoubleXp, RewardedEndPoint, "/collectdoublexp"};

constexpr Entry Secret_Word_Partida{Code::SecretWordPartida, PalavraSecretaEndPoint, "/partida"};
constexpr Entry Secret_Word_Play{Code::SecretWordPlay, PalavraSecretaEndPoint, "/play"};
constexpr Entry Secret_Word_Terminar_Partida{Code::SecretWordTerminarPartida, PalavraSecretaEndPoint,
                                             "/terminarpartida"};
constexpr Entry Secret_Word_Conteudo{Code::SecretWordConteudo, PalavraSecretaEndPoint, "/conteudo"};

constexpr Entry Consensus_Conteudo{Code::ConsensusConteudo, ConsensusEndPoint, "/conteudo"};
constexpr Entry Consensus_Partida{Code::ConsensusPartida, ConsensusEndPoint, "/partida"};
constexpr Entry Consensus_Play{Code::ConsensusPlay, ConsensusEndPoint, "/play"};
constexpr Entry Consensus_Terminar_Partida{Code::ConsensusTerminarPartida, ConsensusEndPoint, "/terminarpartida"};

// Never sent: these label results that are made on the device.
constexpr Entry PushMessaging_Init{Code::PushMessagingInit, PushMessagingEndPoint, "/"};
constexpr Tamsel::Service::ServiceCode EventsHall_Get{Code::EventsHallGet};
constexpr Tamsel::Service::ServiceCode Idfa{Code::Idfa};

}  // namespace QuilloServiceEndPointCode

namespace EndPoints = QuilloServiceEndPointCode;

/// The game's plain downloads. Their addresses come from the server.
namespace QuilloServiceUriCode {

using Entry = Tamsel::Service::ServiceUriCode;

inline Entry Player_Avatar(std::string url) {
    return {QuilloServiceCode::PlayerAvatar, std::move(url)};
}

inline Entry Player_Flag(std::string url) {
    return {QuilloServiceCode::PlayerFlag, std::move(url)};
}

inline Entry Ladder_AvatarThumb(std::string url) {
    return {QuilloServiceCode::LadderAvatarThumb, std::move(url)};
}

inline Entry Ladder_AvatarFull(std::string url) {
    return {QuilloServiceCode::LadderAvatarFull, std::move(url)};
}

inline Entry Text_DataManagement(std::string url) {
    return {QuilloServiceCode::TextDataManagement, std::move(url)};
}

inline Entry Text_Consent(std::string url) {
    return {QuilloServiceCode::TextConsent, std::move(url)};
}

inline Entry Conversion_Schema(std::string url) {
    return {QuilloServiceCode::ConversionSchema, std::move(url)};
}

}  // namespace QuilloServiceUriCode

}  // namespace Velkor::Quillo::Service
