#pragma once

#include "base/enum.h"

// Both the names and the numbers of these members are reported, so neither may change.
namespace Velkor::Quillo::Domain {

/// How a ladder round was paid for.
NAMED_ENUM(ArcadeOrigin, Unknown = -1, Free = 0, RewardVideo, Coins);

/// Where received currency came from.
NAMED_ENUM(CurrencyReceivedOrigin, Classic = 0, Zen, Arcade, Marathon, SecretWord, Consensus, MarathonRanking, Shop,
           Missao, MissaoMarco, Rewarded, Daily, DailyDouble);

/// The answer to the no-lives alert.
NAMED_ENUM(EmptyLivesModalOptions, Fechar = 0, Ad, Loja, Arcade);

/// The answer to the Facebook-connect modal.
NAMED_ENUM(FacebookConnectOptions, Facebook = 0, Contatos);

/// An offer card of the home screen.
NAMED_ENUM(HomeOfferCardType, Facebook = 0, Friends, Rwd_lives, Iap_noads);

/// What an info button explains.
NAMED_ENUM(InfoOnboardingModalType, Marathon = 0, Arcade, LigaGeral, LigaAtual, FinalPartida);

/// What currency was spent on, or what was unlocked.
NAMED_ENUM(ItemType, Unknown = 0, Powerup, Categoria, GameMode, Feature, Colecionavel, Avatar);

/// How a marathon run was entered.
NAMED_ENUM(MarathonOrigin, Free = 0, RewardVideo, LobbyPlayAgain, ResultPlayAgain);

/// The answer to the no-ads alert.
NAMED_ENUM(NoAdsModalOptions, Fechar = 0, Comprar, Loja);

/// From where the XP road was opened.
NAMED_ENUM(OriginXpRoad, LevelUp = 0, Home, Perfil, MatchResult, ArcadeResult, MarathonResult, ConsensusResult,
           SecretWordResult);

/// Where a purchase began.
NAMED_ENUM(PurchaseSource, Unknown = 0, Shop, NoAdsAlert, NoCurrencyAlert, HomeCard, OneTimeOffer);

/// How a friend was found.
NAMED_ENUM(TipoAmizadeAnalyticsIdentifier, Unknown = 0, FindViaID, FindViaName, FindViaMatchCompleted, FindViaLeague,
           Facebook);

}  // namespace Velkor::Quillo::Domain
