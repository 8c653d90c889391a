/*
 * Checks that documents kept on the device come back from storage as they went in. One helper
 * writes a document to a temporary folder, opens the store anew and compares the result, and the
 * tests then look at the fields that matter. Some tests also inspect the JSON itself, because a
 * round trip alone cannot tell that a key was renamed or that something was stored needlessly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "quillo/domain/collectibles/collectible_save.h"
#include "quillo/domain/drawing/categories_config.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/offer/offer_data.h"
#include "quillo/domain/partida/bot_cadastro.h"
#include "quillo/domain/secret_word/secret_word_tooltip_settings.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "support/domain/samples.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/data_mapper/repository.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace Samples;
using namespace Tamsel::DataMapper;
using namespace Tamsel::Jalvo;

// Shared by the helper and the tests, so both sides of a comparison are written with the same
// settings.
const JalvoConverter StoreJson(JalvoSettings::DomainSettings());

/// Saves the document, and reads it back through a store that is opened anew.
template <class T>
Ref<T> Reloaded(const Ref<T>& document) {
    const TemporaryFolder folder;
    // Each call builds a new database over the same folder, so the reader cannot be served from
    // the writer's objects.
    const auto open = [&] {
        return New<Session>(
            New<Database>(Connection{folder.Path().string()}, std::vector<Ref<IDatabaseMigration>>(), true));
    };
    const auto writing = open();
    writing->Save(document);
    // The writing session is still alive when the reader opens, so the document has to be stored
    // by this call and not by a destructor.
    writing->Complete();
    const Ref<T> read = open()->template GetRepository<T>().FirstOrDefault();
    EXPECT_EQ(read->Id, document->Id);
    // Comparing the JSON covers every stored field at once, including those that the calling test
    // does not name.
    EXPECT_EQ(StoreJson.ToJsonString(read), StoreJson.ToJsonString(document));
    return read;
}

TEST(StoredDocuments, ContentAndItsWeightsSurvive) {
    // The umlaut checks that text outside ASCII survives.
    const auto fruit = Category("Früchte", 3, 4, DificuldadeCategoria::Hard);
    const auto content = Reloaded(ContentUpdate({fruit}, 7)->ToLanguageContent());
    EXPECT_EQ(content->GetAllCategories().at(0)->Nome, "Früchte");
    EXPECT_EQ(content->FiltrarLetrasFaceis(content->Letras).size(), 2u);
    // A renamed key would pass the round trip, being written and read under the new name, but
    // documents saved earlier would no longer match. The names are therefore checked directly.
    const Json json = StoreJson.ToJalvo(content);
    EXPECT_TRUE(json["_temas"].Items()[0].Contains("_categories") && json.Contains("_letras") &&
                json.Contains("_letrasComPeso"));

    const auto weights = New<CategoriesConfig>()->Setup({content});
    weights->UpdateCategoriesLocalInfo("en", {fruit});
    // Comes after the weight update, because an update that lists a category as shown clears its
    // recent-unlock mark.
    weights->SetCategoryRecentlyUnlocked("en", fruit);
    const auto info = Reloaded(weights)->CategoriesLocalInfoPerLanguage.at("en")->at(fruit->Id);
    // Being shown once halves the current weight from 3 to 1.5, while the initial weight stays at
    // 3.
    EXPECT_EQ(std::tuple(info->InitialWeight, info->CurrentWeight, info->RecentlyUnlocked), std::tuple(3, 1.5f, true));
}

TEST(StoredDocuments, TheSmallOnesSurvive) {
    const auto roulette = New<RouletteConfig>();
    // A new record grants no biased lists, so the reset gives the count a value that would be
    // missed if it were lost.
    roulette->ResetarUsosRoletaViciada();
    EXPECT_EQ(Reloaded(roulette)->PartidasComRoletaViciada, 5);

    const auto bots = New<BotCadastro>();
    bots->Cadastrar();
    EXPECT_TRUE(Reloaded(bots)->Cadastrado);

    EXPECT_EQ(Reloaded(New<AuthData>(IdOf("token")))->Token, IdOf("token"));

    auto prefs = New<SocialPrefs>("apple", true);
    prefs->Validate(LoginType::SignInWithApple);
    // One login is marked invalid and the others are not, so a flag stored under the wrong name
    // would show up below.
    prefs->Invalidate(LoginType::Facebook);
    prefs->SetSilentLoginAllowed(false);
    prefs = Reloaded(prefs);
    EXPECT_EQ(prefs->AppleId, "apple");
    EXPECT_TRUE(prefs->InvalidFacebook);
    EXPECT_FALSE(prefs->InvalidAppleSignIn || prefs->InvalidPlayGames || prefs->AllowGpgSilentLogin);
}

TEST(StoredDocuments, ACategoryFromBeforeWeightsKeepsItsTelltaleDefaults) {
    // The text has no weight, unlock level or difficulty. Reading it must leave 1, -1 and Unknown,
    // which set such a category apart from one that was saved with real values.
    const auto category =
        StoreJson.ToObject<Ref<Categoria>>(R"({"Nome": "Fruit", "Descricao": "Sweet", "_t": "Categoria"})");
    EXPECT_EQ(std::tuple(category->Peso, category->LevelUnlock, category->Dificuldade),
              std::tuple(1, -1, DificuldadeCategoria::Unknown));
}

TEST(StoredDocuments, TheRecordsOfTutorialsOffersAndEventsSurvive) {
    const auto tutorials = New<TriggerTutorials>();
    tutorials->FinishConsensusReport();
    const auto readTutorials = Reloaded(tutorials);
    EXPECT_TRUE(readTutorials->FinishedConsensusReport && !readTutorials->FinishedHint);
    // A date that was never set comes back as the minimum value and not as the time of loading.
    EXPECT_EQ(readTutorials->LastTimeShowProfile, DateTimeOffset::MinValue());
    // The listener belongs to the running game and is kept out of the document.
    EXPECT_FALSE(StoreJson.ToJalvo(tutorials).Contains("Listener"));
    EXPECT_FALSE(Reloaded(New<OnboardingTutorial>(Player()))->Ongoing);

    const auto offers = New<OfferData>();
    offers->UpdateOfferProducts({});
    // Using the creation date gives an exact value to compare after loading. The entry read at
    // index 1 was not shown and keeps the minimum date.
    offers->UpdateOfferShown(OfferType::NoAds, offers->DateCreated);
    const auto readOffers = Reloaded(offers);
    EXPECT_EQ(readOffers->LastTimeShow(), offers->DateCreated);
    EXPECT_EQ(readOffers->OfferProducts.at(1)->LastTimeShown, DateTime::MinValue());

    const auto tracker = New<NotificationTracker>();
    tracker->LaddersAbertas = {IdOf("ladder")};
    EXPECT_EQ(Reloaded(tracker)->LaddersAbertas, tracker->LaddersAbertas);
    EXPECT_TRUE(StoreJson.ToJalvo(tracker).Contains("_laddersAbertas"));

    const auto tooltip = New<SecretWordTooltipSettings>();
    tooltip->AddSubmit();
    EXPECT_EQ(Reloaded(tooltip)->SubmitCounter, 1);
    EXPECT_EQ(Reloaded(New<CollectibleSave>("gold", CollectibleType::Frame))->Type, CollectibleType::Frame);
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
