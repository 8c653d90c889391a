#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// Every screen, by the name that analytics knows it by. Both the names and the numbers are reported.
NAMED_ENUM(SceneAnalyticsIdentifier, Unknown = 0, Bootstrapper, Launch, GameInit, ChooseOpponent, RoundSetup,
           LetterSelection, MatchMaking, Round, RoundResult, GameScore, Countdown, TimeShow, Debug, Promovido, Mantido,
           Rebaixado, EventsTabTutorial, Navigation, Collectible, CollectibleTutorial, CollectibleTutorialTab, Events,
           Home, Ranking, Shop, ConfirmarCompra, MantidoMaster, LeagueInfo, RankingInfo, Ladder, Profile, EditProfile,
           ReportFriend, BlockFriend, BemVindoLiga, EventsInfoTutorial, Settings, DataManagement, SelectorListModal,
           WebView, ResetAppModal, ReportePalavra, Conflict, BuscarAmigos, LadderInfoModal, FullScreenAd, Premio,
           Consent, PremioLevelUp, EraseDataConfirmation, FasterPlayer, MarathonHome, MarathonInfoModal,
           MarathonCountdown, MarathonRound, MarathonRoundResults, MarathonPrize, InviteFriendsTutorial, RateApp,
           LightningModal, LadderChestPrize, FacebookConnectTutorial, MissionsInfoModal, MissionChange, RoundInfoModal,
           FeatureUnlockedTutorial, GameModesInfoModal, LigaResultado, SecretWordCountdown, SecretWordRound,
           SecretWordRoundResult, GameModeCountdown, ConsensusHome, ConsensusRound, ConsensusRoundResult,
           SecretWordCategorySelection, ReportTutorial, XpRoad, OfferModal);

}  // namespace Velkor::Quillo::Domain
