#pragma once

#include <string>

#include "tamsel/plugins/attribution/i_attribution_manager.h"

namespace Velkor::Quillo::Service {

/// Hands the data of the installation, and of each link that opens the game, to two callbacks. Either may be empty.
class ConversionDataListener : public Tamsel::Plugins::IAttributionCallbackListener {
public:
    enum class Source { Conversion = 0, AppOppened = 1 };
    /// The task is not awaited.
    using DataCallback = Callback<Task<>(Source, std::string)>;

    ConversionDataListener(DataCallback conversionCallback, DataCallback attributionCallback)
        : ConversionCallback_(std::move(conversionCallback)), AttributionCallback_(std::move(attributionCallback)) {}

    void OnConversionDataSuccess(const std::string& conversionData) override {
        if (ConversionCallback_) ConversionCallback_(Source::Conversion, conversionData);
    }
    void OnAppOpenAttribution(const std::string& attributionData) override {
        if (AttributionCallback_) AttributionCallback_(Source::AppOppened, attributionData);
    }

    // Without data there is no inviter to find, and the game goes on as usual.
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttributionFailure(const std::string&) override {}

private:
    DataCallback ConversionCallback_;
    DataCallback AttributionCallback_;
};

}  // namespace Velkor::Quillo::Service
