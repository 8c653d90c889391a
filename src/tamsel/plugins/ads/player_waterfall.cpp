/*
 * Keeps a price tier for an ad type and turns it into a keyword for the mediation service. Update
 * sets the tier from an ad's revenue and UpdateOnNoFill lowers it by one; both use MoveTo, which
 * returns the keywords before and after. WaterfallKeywords holds the latest keyword of each
 * prefix, and MediationKeywords turns that map into a list.
 */
#include "tamsel/plugins/ads/player_waterfall.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "tamsel/plugins/ads/date_time_provider.h"
#include "tamsel/util/guid_extensions.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using Helpers::DateTimeProvider;

// Lies below every CPM that Update can store, since negative revenue is refused there.
constexpr double NoCpmYet = -1000;
constexpr int ImpressionsPerCpm = 1000;
constexpr int LowestCpmTier = 1;

const char* KeywordPrefixOf(AdType adType) {
    if (adType == AdType::Inter) return "int";
    if (adType == AdType::Rwd) return "rwd";
    if (adType == AdType::Banner) return "ban";
    throw ArgumentError("adType must be defined");
}

}  // namespace

// GetKeyword's text contains a colon at least, so the results of MoveTo pass both checks.
PlayerWaterfallUpdateResult::PlayerWaterfallUpdateResult(std::string previousKeyword, std::string currentKeyword)
    : PreviousKeyword(std::move(previousKeyword)), CurrentKeyword(std::move(currentKeyword)) {
    if (Strings::IsBlank(PreviousKeyword)) throw ArgumentError("previousKeyword cannot be null or empty");
    if (Strings::IsBlank(CurrentKeyword)) throw ArgumentError("currentKeyword cannot be null or empty");
}

FIELD_TABLE(PlayerWaterfall, (), Id, CpmsObtainedOnADay, RelevantCpmOfTheDay, LastDateAnalyzed, CurrentTier,
            KeywordPrefix_);

// The same type gives the same id on every run. Renumbering AdType or changing the namespace Guid
// would change the ids, and saved waterfalls would no longer match.
Guid PlayerWaterfall::GetGuid(AdType adType) {
    return Util::GuidExtensions::CreateNameBasedGuidV5(Guid::Parse("44E81B81-99F2-4CB7-9DAB-FA9CDA9F1459"),
                                                       std::to_string(static_cast<int>(adType)));
}

PlayerWaterfall::PlayerWaterfall() {
    ResetDailyValues();
}

PlayerWaterfall::PlayerWaterfall(AdType adType) : PlayerWaterfall() {
    KeywordPrefix_ = KeywordPrefixOf(adType);
    Id = GetGuid(adType);
}

void PlayerWaterfall::ResetDailyValues() {
    RelevantCpmOfTheDay = NoCpmYet;
    CpmsObtainedOnADay = 0;
    LastDateAnalyzed = DateTimeProvider::Today();
}

PlayerWaterfallUpdateResult PlayerWaterfall::Update(double revenue) {
    if (revenue < 0 || !Config_.WaterfallEnabled()) return {};
    if (DateTimeProvider::Today() > LastDateAnalyzed) ResetDailyValues();
    LastDateAnalyzed = DateTimeProvider::Today();

    const double cpm = revenue * ImpressionsPerCpm;
    if (++CpmsObtainedOnADay <= 2) RelevantCpmOfTheDay = cpm;
    const auto isReached = [cpm](double threshold) { return cpm >= threshold; };
    // The tier is one more than the number of thresholds reached. With thresholds 1, 4 and 10, a
    // revenue of 0.005 is a CPM of 5, which reaches two and gives tier 3.
    return MoveTo(LowestCpmTier + Lists::CountIf(Config_.CpmThresholdForTier(), isReached));
}

PlayerWaterfallUpdateResult PlayerWaterfall::UpdateOnNoFill() {
    if (!Config_.WaterfallEnabled() || CurrentTier <= LowestCpmTier) return {};
    return MoveTo(CurrentTier - 1);
}

PlayerWaterfallUpdateResult PlayerWaterfall::MoveTo(int tier) {
    // Read before the tier changes, because GetKeyword depends on it.
    std::string previous = GetKeyword();
    CurrentTier = tier;
    return {std::move(previous), GetKeyword()};
}

// Gives "rwd:c3" for a rewarded ad in tier 3, and "rwd:default" in the default tier or with the
// waterfall off.
std::string PlayerWaterfall::GetKeyword() const {
    const bool isDefault = !Config_.WaterfallEnabled() || CurrentTier == DefaultTier;
    return KeywordPrefix_ + ":" + (isDefault ? "default" : "c" + std::to_string(CurrentTier));
}

FIELD_TABLE(WaterfallKeywords, (), Id, Keywords);

WaterfallKeywords::WaterfallKeywords() {
    Id = Util::GuidExtensions::One;
}

// Expects the form that GetKeyword gives: "rwd:c3" stores "c3" under "rwd" and replaces the value
// that was there.
void WaterfallKeywords::UpdateKeyword(const std::string& keyword) {
    const std::vector<std::string> parts = Strings::Split(keyword, ":");
    Keywords[parts.front()] = Lists::At(parts, 1);
}

std::optional<std::vector<std::string>> MediationKeywords::Get(const KeywordMap& keywords) {
    // No keywords are reported as no value, not as an empty list.
    if (keywords.empty()) return std::nullopt;
    return Lists::Select(keywords, [](const KeywordMap::Entry& entry) { return entry.first + ":" + entry.second; });
}

}  // namespace Velkor::Tamsel::Plugins::Ads
