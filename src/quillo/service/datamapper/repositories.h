#pragma once

#include <vector>

#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/conversion_schema.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/collectibles/collectible_save.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/categories_config.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/offer/offer_data.h"
#include "quillo/domain/partida/bot_cadastro.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/rate_app/rate_app_counter.h"
#include "quillo/domain/secret_word/secret_word_tooltip_settings.h"
#include "quillo/domain/settings/conversion.h"
#include "quillo/domain/settings/keyboard_config.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/timed_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "tamsel/data_mapper/repository.h"

// A repository per kind of document that the game stores. Each is made for one open session and never completes it.
// A service that keeps one document of a class reads it through BaseService::LoadDocument, which is the class's
// repository below.

namespace Velkor::Quillo::Datamapper {

template <class T>
using SingleDocumentRepository = Tamsel::DataMapper::SingleDocumentRepository<T>;

using AdsCooldownRepository = SingleDocumentRepository<Domain::AdsCooldown>;
using AuthDataRepository = SingleDocumentRepository<Domain::AuthData>;
using BotCadastroRepository = SingleDocumentRepository<Domain::BotCadastro>;
using CategoriesConfigRepository = SingleDocumentRepository<Domain::CategoriesConfig>;
using ConversionRepository = SingleDocumentRepository<Domain::Conversion>;
using ConversionSavedDataRepository = SingleDocumentRepository<Domain::ConversionSavedData>;
using ConversionSchemaRepository = SingleDocumentRepository<Domain::ConversionSchema>;
using EventsCountRepository = SingleDocumentRepository<Domain::EventsCount>;
using IapOfferConfigRepository = SingleDocumentRepository<Domain::OfferData>;
using KeyboardConfigRepository = SingleDocumentRepository<Domain::KeyboardConfig>;
using NotificationTrackerRepository = SingleDocumentRepository<Domain::NotificationTracker>;
using OnboardingTutorialRepository = SingleDocumentRepository<Domain::OnboardingTutorial>;
using RateAppCounterRepository = SingleDocumentRepository<Domain::RateAppCounter>;
using RepeatableAdCountRepository = SingleDocumentRepository<Domain::RepeatableAdCount>;
using RouletteConfigRepository = SingleDocumentRepository<Domain::RouletteConfig>;
using ScreenStatusRepository = SingleDocumentRepository<Domain::ScreenStatus>;
using SecretWordTooltipSettingsRepository = SingleDocumentRepository<Domain::SecretWordTooltipSettings>;
using SettingsRepository = SingleDocumentRepository<Domain::Settings>;
using SocialPrefsRepository = SingleDocumentRepository<Domain::SocialPrefs>;
using TriggerTutorialsRepository = SingleDocumentRepository<Domain::TriggerTutorials>;

using IRateAppCounterRepository = RateAppCounterRepository;
using ISecretWordTooltipSettingsRepository = SecretWordTooltipSettingsRepository;

/// The content of each language that has been played.
class LanguageContentRepository : public Tamsel::DataMapper::BaseRepository<Domain::LanguageContent> {
public:
    using BaseRepository::BaseRepository;

    std::vector<Ref<Domain::LanguageContent>> ListAll() const { return Repository.ListAll(); }
};

/// The records of collectibles that the player has not looked at yet.
class CollectiblesRepository : public Tamsel::DataMapper::BaseRepository<Domain::CollectibleSave> {
public:
    using BaseRepository::BaseRepository;

    /// The first record of that item, its identifier compared exactly; or null.
    Ref<Domain::CollectibleSave> Get(const Domain::BaseCollectible& collectible) const {
        return Repository.FirstOrDefault(
            [&](const auto& save) { return save.Identificador == collectible.Identificador; });
    }
    std::vector<Ref<Domain::CollectibleSave>> ListAll() const { return Repository.ListAll(); }
};

/// The reminders, one of each type.
class TimedTutorialRepository : public Tamsel::DataMapper::BaseRepository<Domain::TimedTutorial> {
public:
    using BaseRepository::BaseRepository;

    std::vector<Ref<Domain::TimedTutorial>> List() const { return Repository.ListAll(); }
    /// The first reminder of that type, or null.
    Ref<Domain::TimedTutorial> GeTutorialByType(Domain::TimedTutorialType type) const {
        return Repository.FirstOrDefault([&](const auto& tutorial) { return tutorial.Type == type; });
    }
};

}  // namespace Velkor::Quillo::Datamapper

namespace Velkor::Quillo::Service {

using Datamapper::CollectiblesRepository;
using Datamapper::LanguageContentRepository;
using Datamapper::TimedTutorialRepository;

}  // namespace Velkor::Quillo::Service
