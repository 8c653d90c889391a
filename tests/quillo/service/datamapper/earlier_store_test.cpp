/*
 * Checks that a store written under class names still opens now that collections have names of
 * their own. The first test opens a copy, compares its files with what the alias table predicts,
 * then reads documents through the repositories. The second checks the table itself against the
 * classes and the names the database gives their collections.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "base/reflection.h"
#include "quillo/service/datamapper/migrations.h"
#include "quillo/service/datamapper/repositories.h"
#include "tamsel/data_mapper/collection_names.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/pellum/repositories.h"
#include "tamsel/util/md5.h"

namespace Velkor::Quillo::Datamapper {
namespace {

namespace fs = std::filesystem;
using namespace Tamsel::DataMapper;

/// A store that the game wrote while it kept every collection under its class's own name: a first launch of a player
/// at level 12, one classic round played, the music switched off and Portuguese chosen in the settings.
const fs::path EarlierStore = "tests/quillo/service/datamapper/earlier_store";

// Maps each file name to its whole content, so comparing two such maps reveals a lost, added,
// renamed or altered file.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = Files::Read(entry);
    return files;
}

TEST(EarlierStoreTest, OpensAsTheSamePlayerWithEveryDocument) {
    const TemporaryFolder folder;
    // The source path is relative, so the test has to run from the folder that contains tests. It
    // works on a copy because opening the database renames files.
    fs::copy(EarlierStore, folder.Path() / "dm");
    const auto before = FilesIn(folder.Path() / "dm");
    const auto database = New<Database>(
        Connection{folder.Path() / "dm"},
        std::vector<Ref<IDatabaseMigration>>{New<Service::Migration02>(), New<Service::Migration03>()}, true);

    // Each file moved whole, and the rest stayed as they were.
    auto expected = before;
    int moved = 0;
    for (const auto& [className, collectionName] : CollectionAliases()) {
        // A collection's file is named by the MD5 of its name. Taking the entry out under the old
        // hash and putting it back under the new one predicts a rename with the content untouched;
        // an alias whose file the old store never had is skipped.
        const auto earlier = expected.extract(Tamsel::Util::Md5::ComputeHash(className));
        if (earlier.empty()) continue;
        expected[Tamsel::Util::Md5::ComputeHash(collectionName)] = earlier.mapped();
        ++moved;
    }
    // If an alias were dropped from the table, its file would stay put both in the prediction and
    // on disk, and the comparison below would still pass. The fixed count catches that.
    EXPECT_EQ(moved, 27);
    EXPECT_EQ(FilesIn(database->RootPath()), expected);

    // Equal bytes do not show that the documents can still be parsed, so some are read as objects,
    // with the values that the player's first launch left.
    const auto session = New<Session>(database);
    EXPECT_EQ(AuthDataRepository(session).Get()->Token, Guid::Parse("6ccafe33-051d-4724-aa30-21ea63aa751c"));
    EXPECT_EQ(Tamsel::Pellum::PlayerLocaleRepository(session).GetPlayerLocale()->Language->Code, "pt");
    EXPECT_FALSE(SettingsRepository(session).Get()->IsMusicOn);
    EXPECT_EQ(EventsCountRepository(session).Get()->Partidas, 1);
    EXPECT_EQ(TimedTutorialRepository(session).List().size(), 2u);
    EXPECT_EQ(LanguageContentRepository(session).ListAll().size(), 2u);
    EXPECT_FALSE(OnboardingTutorialRepository(session).Get()->Ongoing);
    EXPECT_EQ(Tamsel::Pellum::VersionRepository(session).Get()->LastBootedVersion, "1.0.0");
}

TEST(EarlierStoreTest, EachAliasNamesADocumentClass) {
    const TemporaryFolder folder;
    const auto database = New<Database>(Connection{folder.Path()}, std::vector<Ref<IDatabaseMigration>>{}, true);
    for (const auto& [className, collectionName] : CollectionAliases()) {
        const auto classes = FindClasses(className);
        // A class that was renamed, or a name that two classes share, gives a count other than
        // one. The assertion stops the test before classes[0] is read.
        ASSERT_EQ(classes.size(), 1u) << className;
        EXPECT_EQ(database->GetCollection(*classes[0]).Name(), Tamsel::Util::Md5::ComputeHash(collectionName));
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Datamapper
