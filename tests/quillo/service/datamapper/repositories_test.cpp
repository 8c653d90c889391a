/*
 * Tests what the repositories return for documents that were saved, missing, removed or stored
 * twice. Store saves in one session and completes it, and the tests read through another, so the
 * values come from the database and not from the memory of the session that wrote them. Where
 * several documents fit, the one saved first wins.
 */
#include "quillo/service/datamapper/repositories.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/reflection.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/pellum/repositories.h"

namespace Velkor::Quillo::Datamapper {
namespace {

using namespace Tamsel::DataMapper;
using Domain::CollectibleSave;
using Domain::CollectibleType;
using Domain::RateAppCounter;
using Domain::TimedTutorial;
using Domain::TimedTutorialType;

class RepositoriesTest : public testing::Test {
protected:
    Ref<Session> Open() const { return New<Session>(database); }

    // The comma fold saves the arguments from left to right, and the tests rely on that order. A
    // single Complete then commits them together.
    template <class... Documents>
    void Store(const Ref<Documents>&... documents) const {
        const auto session = Open();
        (session->Save(documents), ...);
        session->Complete();
    }

    // Must stay above database: members are built in order of declaration, so the folder exists
    // when its path is used, and it is destroyed only after the database reference.
    TemporaryFolder folder;
    Ref<Database> database =
        New<Database>(Connection{folder.Path() / "dm"}, std::vector<Ref<IDatabaseMigration>>{}, true);
};

TEST_F(RepositoriesTest, ASingleDocumentIsTheFirstLineOrNone) {
    EXPECT_EQ(IRateAppCounterRepository(Open()).Get(), nullptr);
    EXPECT_EQ(Tamsel::Pellum::IPlayerLocaleRepository(Open()).GetPlayerLocale(), nullptr);
    // Asking for a missing document gives null and must not create one, so the collection's file
    // still has no content.
    const std::string file = database->GetCollection(ClassOf<RateAppCounter>()).FileName();
    EXPECT_EQ(Files::Read(file), "");

    const auto first = New<RateAppCounter>();
    first->Id = Guid::NewGuid();
    first->RoundsWon = 3;
    // Its RoundsWon is left alone, so the 3 read below can only come from the first document.
    const auto second = New<RateAppCounter>();
    second->Id = Guid::NewGuid();
    Store(first, second);
    const auto session = Open();
    const auto stored = RateAppCounterRepository(session).Get();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->RoundsWon, 3);
    EXPECT_EQ(RateAppCounterRepository(session).Get(), stored) << "one object per document in a session";

    session->Remove(stored);
    // The second document is still stored, yet the answer is null: Get looks at the first document
    // only and does not move on to the next when the session has removed that one.
    EXPECT_EQ(RateAppCounterRepository(session).Get(), nullptr);
}

TEST_F(RepositoriesTest, LooksDocumentsUpByTheirKey) {
    Store(New<CollectibleSave>("theme_Ocean", CollectibleType::Theme),
          New<CollectibleSave>("frame_gold", CollectibleType::Frame));
    const CollectiblesRepository collectibles(Open());
    // Each item gets a new Id, so a match can only come from identificador. Case counts:
    // theme_Ocean is found and theme_ocean is not.
    const auto item = [](const std::string& identificador) {
        return Domain::BaseCollectible(Guid::NewGuid(), identificador, "", CollectibleType::Theme);
    };
    ASSERT_NE(collectibles.Get(item("theme_Ocean")), nullptr);
    EXPECT_EQ(collectibles.Get(item("theme_Ocean"))->Type, CollectibleType::Theme);
    EXPECT_EQ(collectibles.Get(item("theme_ocean")), nullptr);
    EXPECT_EQ(collectibles.ListAll().size(), 2u);

    const auto older = New<TimedTutorial>(TimedTutorialType::InviteFriends);
    // Two tutorials of the same type are stored. Only the earlier one has been shown 4 times, so
    // reading 4 proves that the first match is returned.
    older->TimesShown = 4;
    Store(New<TimedTutorial>(TimedTutorialType::FacebookConnect), older,
          New<TimedTutorial>(TimedTutorialType::InviteFriends));
    const TimedTutorialRepository tutorials(Open());
    EXPECT_EQ(tutorials.List().size(), 3u);
    EXPECT_EQ(tutorials.GeTutorialByType(TimedTutorialType::InviteFriends)->TimesShown, 4);
    EXPECT_EQ(tutorials.GeTutorialByType(TimedTutorialType::None), nullptr);
}

}  // namespace
}  // namespace Velkor::Quillo::Datamapper
