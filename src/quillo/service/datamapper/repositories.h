#pragma once

#include <vector>

#include "quillo/domain/collectibles/collectible_save.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/tutorial/timed_tutorial.h"
#include "quillo/service/service_base.h"

// The repositories of the classes of which many documents are stored. The only document of any other class is read
// through BaseService::LoadDocument.

namespace Velkor::Quillo::Service {

/// The content of each language that has been played.
class LanguageContentRepository : public BaseRepository<Domain::LanguageContent> {
public:
    using BaseRepository::BaseRepository;

    std::vector<Ref<Domain::LanguageContent>> ListAll() const { return Repository.ListAll(); }
};

/// The records of collectibles that the player has not looked at yet.
class CollectiblesRepository : public BaseRepository<Domain::CollectibleSave> {
public:
    using BaseRepository::BaseRepository;

    /// The first record of that item, or null.
    Ref<Domain::CollectibleSave> Get(const Domain::BaseCollectible& collectible) const {
        return Repository.FirstOrDefault(
            [&](const auto& save) { return save.Identificador == collectible.Identificador; });
    }
    std::vector<Ref<Domain::CollectibleSave>> ListAll() const { return Repository.ListAll(); }
};

/// The reminders, one of each type.
class TimedTutorialRepository : public BaseRepository<Domain::TimedTutorial> {
public:
    using BaseRepository::BaseRepository;

    std::vector<Ref<Domain::TimedTutorial>> List() const { return Repository.ListAll(); }
    Ref<Domain::TimedTutorial> GeTutorialByType(Domain::TimedTutorialType type) const {
        return Repository.FirstOrDefault([&](const auto& tutorial) { return tutorial.Type == type; });
    }
};

}  // namespace Velkor::Quillo::Service
