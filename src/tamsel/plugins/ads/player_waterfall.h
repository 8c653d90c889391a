#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/reflected.h"
#include "tamsel/data_mapper/i_root.h"
#include "tamsel/plugins/ads/ad_service_config.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// Both keywords are empty when the update was not taken.
class PlayerWaterfallUpdateResult {
public:
    PlayerWaterfallUpdateResult() = default;
    /// Both must be given: throws ArgumentError for a blank one.
    PlayerWaterfallUpdateResult(std::string previousKeyword, std::string currentKeyword);

    bool ChangedTier() const { return PreviousKeyword != CurrentKeyword; }

    std::string PreviousKeyword;
    std::string CurrentKeyword;
};

/// The tier of prices from which the player is served ads of one type. It follows what their ads earn.
class PlayerWaterfall : public DataMapper::IRoot {
    REFLECTED(PlayerWaterfall);

public:
    static constexpr int DefaultTier = 0;

    /// The same on every device.
    static Guid GetGuid(AdType adType);

    PlayerWaterfall();
    explicit PlayerWaterfall(AdType adType);

    void Init(AdTypeConfig adTypeConfig) { Config_ = std::move(adTypeConfig); }
    /// A load succeeded; `revenue` is that of one impression.
    PlayerWaterfallUpdateResult Update(double revenue);
    PlayerWaterfallUpdateResult UpdateOnNoFill();
    /// "rwd:default", "int:c3"
    std::string GetKeyword() const;

    int CpmsObtainedOnADay = 0;
    /// The second CPM of the day, or the first while there is no other.
    double RelevantCpmOfTheDay = 0;
    DateTime LastDateAnalyzed;
    int CurrentTier = DefaultTier;

private:
    void ResetDailyValues();
    PlayerWaterfallUpdateResult MoveTo(int tier);

    std::string KeywordPrefix_;
    AdTypeConfig Config_;
};

/// From a type's prefix to its tier: "int" to "c2".
using KeywordMap = OrderedMap<std::string, std::string>;

/// The tiers of all types, as the mediation service was last told them.
class WaterfallKeywords : public DataMapper::IRoot {
    REFLECTED(WaterfallKeywords);

public:
    WaterfallKeywords();

    void ResetKeywords() { Keywords.clear(); }
    void UpdateKeyword(const std::string& keyword);

    KeywordMap Keywords;
};

namespace MediationKeywords {
/// Absent, rather than empty, when there are none.
std::optional<std::vector<std::string>> Get(const KeywordMap& keywords);
}  // namespace MediationKeywords

using IPlayerWaterfall = PlayerWaterfall;
using IPlayerWaterfallUpdateResult = PlayerWaterfallUpdateResult;
using IWaterfallKeywords = WaterfallKeywords;

}  // namespace Velkor::Tamsel::Plugins::Ads
