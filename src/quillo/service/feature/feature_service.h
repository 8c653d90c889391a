#pragma once

#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Service {

/// Builds the features from the configuration, and answers for the local player.
class FeatureService : public GameService, public virtual IFeatureService {
public:
    using GameService::GameService;

    const std::vector<Ref<Domain::Feature>>& Features() const override { return Features_; }
    void SetupFeatures() override;
    Ref<Domain::Feature> GetFeature(Domain::FeatureType type) const override;
    bool IsFeatureUnlocked(Domain::FeatureType type) const override;
    bool WasFeatureUnlockedLastLevel(Domain::FeatureType type) const override;
    bool FeatureShouldShowPreview(Domain::FeatureType type) const override;
    void OnLevelUp() override;
    void PurchaseFeature(Domain::FeatureType type) override;

private:
    void UnlockAsPurchased(Domain::FeatureType type);

    std::vector<Ref<Domain::Feature>> Features_;
    /// Bought before the features were set up, to be opened then.
    std::vector<Domain::FeatureType> PurchasedBeforeSetup_;
};

}  // namespace Velkor::Quillo::Service
