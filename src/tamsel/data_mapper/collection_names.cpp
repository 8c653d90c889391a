/*
 * Translates the full name of a document class into the name its collection is stored under, using
 * one constant table. `CollectionNameOf` answers for a single class, and a name without a row
 * comes back as it went in. `CollectionAliases` hands out the whole table, which `Database` walks
 * on opening to rename files kept under the class's name. Both read the same rows, so adding a row
 * changes the lookup and the renaming together.
 */
#include "tamsel/data_mapper/collection_names.h"

#include <algorithm>
#include <array>

namespace Velkor::Tamsel::DataMapper {
namespace {

// The code's namespaces follow its folders and flatten the finer ones that name the collections of these classes. A
// class that is not listed keeps its own full name. Stores written before a class had its row keep its documents under
// the class's own name, and opening one moves them; a name here stays once players have it, as nothing moves a file
// away from it.
constexpr std::array Aliases{
    CollectionAlias{"Velkor.Tamsel.Analytics.AnalyticsEvent", "Velkor.Tamsel.Analytics.Domain.AnalyticsEvent"},
    CollectionAlias{"Velkor.Tamsel.Pellum.Device", "Velkor.Tamsel.Pellum.Domain.Device"},
    CollectionAlias{"Velkor.Tamsel.Pellum.DeviceAnalytics", "Velkor.Tamsel.Pellum.Domain.DeviceAnalytics"},
    CollectionAlias{"Velkor.Tamsel.Pellum.Locale", "Velkor.Tamsel.Pellum.Domain.Locale"},
    CollectionAlias{"Velkor.Tamsel.Pellum.Version", "Velkor.Tamsel.Pellum.Domain.Version"},
    CollectionAlias{"Velkor.Tamsel.Plugins.Ads.PlayerWaterfall", "Velkor.Tamsel.Plugins.Ads.Domain.PlayerWaterfall"},
    CollectionAlias{"Velkor.Tamsel.Plugins.Ads.WaterfallKeywords",
                    "Velkor.Tamsel.Plugins.Ads.Domain.WaterfallKeywords"},
    CollectionAlias{"Velkor.Tamsel.Plugins.NotificationBuilder",
                    "Velkor.Tamsel.Plugins.Notification.Domain.NotificationBuilder"},
    CollectionAlias{"Velkor.Quillo.Domain.AdsCooldown", "Velkor.Quillo.Domain.Ads.AdsCooldown"},
    CollectionAlias{"Velkor.Quillo.Domain.AuthData", "Velkor.Quillo.Domain.Account.AuthData"},
    CollectionAlias{"Velkor.Quillo.Domain.BotCadastro", "Velkor.Quillo.Domain.Gameplay.BotCadastro"},
    CollectionAlias{"Velkor.Quillo.Domain.CategoriesConfig", "Velkor.Quillo.Domain.Gameplay.CategoriesConfig"},
    CollectionAlias{"Velkor.Quillo.Domain.CollectibleSave", "Velkor.Quillo.Domain.Collectibles.CollectibleSave"},
    CollectionAlias{"Velkor.Quillo.Domain.Conversion", "Velkor.Quillo.Domain.Settings.Conversion"},
    CollectionAlias{"Velkor.Quillo.Domain.ConversionSavedData", "Velkor.Quillo.Domain.Ads.ConversionSavedData"},
    CollectionAlias{"Velkor.Quillo.Domain.ConversionSchema", "Velkor.Quillo.Domain.Ads.ConversionSchema"},
    CollectionAlias{"Velkor.Quillo.Domain.EventsCount", "Velkor.Quillo.Domain.Ads.EventsCount"},
    CollectionAlias{"Velkor.Quillo.Domain.KeyboardConfig", "Velkor.Quillo.Domain.Settings.KeyboardConfig"},
    CollectionAlias{"Velkor.Quillo.Domain.LanguageContent", "Velkor.Quillo.Domain.Content.LanguageContent"},
    CollectionAlias{"Velkor.Quillo.Domain.NotificationTracker", "Velkor.Quillo.Domain.EventsHall.NotificationTracker"},
    CollectionAlias{"Velkor.Quillo.Domain.OfferData", "Velkor.Quillo.Domain.Offer.OfferData"},
    CollectionAlias{"Velkor.Quillo.Domain.OnboardingTutorial", "Velkor.Quillo.Domain.Tutorial.OnboardingTutorial"},
    CollectionAlias{"Velkor.Quillo.Domain.RateAppCounter", "Velkor.Quillo.Domain.RateApp.RateAppCounter"},
    CollectionAlias{"Velkor.Quillo.Domain.RepeatableAdCount", "Velkor.Quillo.Domain.Ads.RepeatableAdCount"},
    CollectionAlias{"Velkor.Quillo.Domain.RouletteConfig", "Velkor.Quillo.Domain.Gameplay.RouletteConfig"},
    CollectionAlias{"Velkor.Quillo.Domain.SecretWordTooltipSettings",
                    "Velkor.Quillo.Domain.SecretWord.SecretWordTooltipSettings"},
    CollectionAlias{"Velkor.Quillo.Domain.Settings", "Velkor.Quillo.Domain.Settings.Settings"},
    CollectionAlias{"Velkor.Quillo.Domain.SocialPrefs", "Velkor.Quillo.Domain.Social.SocialPrefs"},
    CollectionAlias{"Velkor.Quillo.Domain.TimedTutorial", "Velkor.Quillo.Domain.Tutorial.TimedTutorial"},
    CollectionAlias{"Velkor.Quillo.Domain.TriggerTutorials", "Velkor.Quillo.Domain.Tutorial.TriggerTutorials"},
};

}  // namespace

// The span points at the constant array, so it and the names in it stay valid for the whole run,
// without a copy or a lock. No collection name here is also the class name of another row, so the
// walk in `Database` cannot carry one file through two renames. A new row must keep to that, and
// must not share its collection name with another row, since the second file would find the name
// taken.
std::span<const CollectionAlias> CollectionAliases() {
    return Aliases;
}

// The result points either into the table or at the caller's own characters. In the second case it
// lives no longer than the string behind `className`, so copy it before that string goes.
std::string_view CollectionNameOf(std::string_view className) {
    // Compares whole names, not prefixes: "Velkor.Quillo.Domain.Settings" gives
    // "Velkor.Quillo.Domain.Settings.Settings", while "Velkor.Quillo.Domain.Settings.Conversion"
    // matches no row and passes unchanged. A name that has been translated once therefore survives
    // a second pass.
    const auto alias = std::ranges::find(Aliases, className, &CollectionAlias::ClassName);
    return alias == Aliases.end() ? className : alias->CollectionName;
}

}  // namespace Velkor::Tamsel::DataMapper
