/*
 * Tests how language content is fetched, kept across restarts and turned into shuffled letters.
 * Stored reads the database directly, past whatever the service holds in memory. Store plants
 * documents behind the service's back, which take effect once Restart has made it load again.
 */
#include "quillo/domain/content/language_content.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/datamapper/repositories.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

class LanguageContentServiceTest : public GameBench {
protected:
    Ref<ILanguageContentService> Contents() const { return Get<ILanguageContentService>(); }

    std::vector<Ref<LanguageContent>> Stored() const {
        return LanguageContentRepository(Bench.Utils.DatabaseManager->CreateSession()).ListAll();
    }

    // Borrows the word lists of the default language, so the planted document differs only in its
    // language code and version. An earlier change to those lists in memory is copied too.
    void Store(const std::string& language, int version) {
        const auto english = Contents()->GetContent(Language());
        const auto session = Bench.Utils.DatabaseManager->CreateSession();
        session->Save(New<LanguageContent>(language, version, english->Temas, english->Letras, english->LetrasComPeso));
        session->Complete();
    }
};

TEST_F(LanguageContentServiceTest, OverlappingFetchesOfOneLanguageBothSucceed) {
    Start(3);
    const auto first = Contents()->GetOrUpdateContent(Language("pt"));
    const auto second = Contents()->GetOrUpdateContent(Language("pt"));
    EXPECT_EQ(Data(first), Data(second));
    // One document for the default language and one for pt: the overlapping fetch did not store pt
    // twice.
    EXPECT_THAT(Stored(), SizeIs(2));
}

TEST_F(LanguageContentServiceTest, WithdrawnAndDoubledLanguagesDoNotStopTheBoot) {
    Start(3);
    Store("xx", 1);
    Store("en", 999);
    Restart();
    EXPECT_EQ(Contents()->GetContent(Language())->Version, 999);
    // The store began with one document and got two more. The boot picks version 999 for English
    // and deletes neither the spare English document nor the unknown language.
    EXPECT_THAT(Stored(), SizeIs(3));
}

TEST_F(LanguageContentServiceTest, WeightsSurviveARestartUnlessOutdatedContentIsReplaced) {
    Start(3);
    const auto category = Data(Contents()->GetUnlockableCategories()).at(0);
    // Asks the service again on every call, because Restart comes between the two uses and an
    // object held from before it would prove nothing about what was stored.
    const auto isFlagged = [&] {
        return Contents()->GetCategoriesLocalInfo(Language())->at(category->Id)->RecentlyUnlocked;
    };
    Contents()->SetCategoryRecentlyUnlocked("en", category);
    Restart();
    EXPECT_TRUE(isFlagged());

    // Store copies this list, so emptying it first puts pt into the store without weights, and the
    // restart has to supply them.
    Contents()->GetContent(Language())->LetrasComPeso.clear();
    Store("pt", 999);
    Restart();
    EXPECT_THAT(Contents()->GetContent(Language("pt"))->LetrasComPeso, Not(IsEmpty()));
    EXPECT_FALSE(isFlagged());
}

TEST_F(LanguageContentServiceTest, AHardLetterIsFollowedByFiveListsThatPutItLast) {
    Start(12);
    const auto content = Contents()->GetContent(Language());
    content->Letras = {"X"};
    content->LetrasComPeso = {New<PesoPorLetra>("X", 0), New<PesoPorLetra>("A", 1)};
    std::string firstLetters;
    for (int list = 0; list < 8; ++list) firstLetters += Contents()->GetShuffledLetters(Language()).front();
    // X opens list 1, A opens lists 2 to 6, X may return in list 7, and list 8 begins with A
    // again.
    EXPECT_EQ(firstLetters, "XAAAAAXA");

    // With the content unchanged, the lower level alone keeps X from ever opening a list.
    Player()->Level->CurrentLevel = 9;
    for (int list = 0; list < 8; ++list) EXPECT_EQ(Contents()->GetShuffledLetters(Language()).front(), "A");
}

}  // namespace
}  // namespace Velkor::Quillo::Service
