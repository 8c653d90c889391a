/*
 * Filters what an ad report may overwrite and prints error and waterfall details as text. The text
 * setters share SetUnlessBlank, so a later report with gaps adds to what an earlier one left
 * instead of erasing it; the numeric setters have checks of their own.
 */
#include "tamsel/plugins/ads/ad_info.h"

#include <cmath>

#include "base/format.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

void SetUnlessBlank(std::string& field, const std::string& value) {
    if (!Strings::IsBlank(value)) field = value;
}

}  // namespace

void ErrorInfo::SetMessage(const std::string& message) {
    SetUnlessBlank(Message, message);
}

void ErrorInfo::SetAdLoadFailureInfo(const std::string& adLoadFailureInfo) {
    SetUnlessBlank(AdLoadFailureInfo, adLoadFailureInfo);
}

// The code goes out twice, as its number and as the enum: NoFill starts with "Code: 204 ".
std::string ErrorInfo::ToString() const {
    return "ErrorInfo: {" + Strings::Format("{0}: {1} {2}, ", "Code", static_cast<int>(Code), Code) +
           "Message: " + Message + ", " + "AdLoadFailureInfo: " + AdLoadFailureInfo + "}";
}

void WaterfallInfo::SetName(const std::string& name) {
    SetUnlessBlank(Name, name);
}

void WaterfallInfo::SetTestName(const std::string& testName) {
    SetUnlessBlank(TestName, testName);
}

// Zero is a valid latency. The initial -1 stands until a report brings a real one, and ToString
// prints it as "-1ms".
void WaterfallInfo::SetLatencyMills(std::int64_t latencyMillis) {
    if (latencyMillis >= 0) LatencyMillis = latencyMillis;
}

std::string WaterfallInfo::ToString() const {
    return "WaterfallInfo: {" + ("Name: " + Name + ", ") + ("TestName: " + TestName + ", ") +
           Strings::Format("{0}: {1}ms", "LatencyMillis", LatencyMillis) + "}";
}

void AdInfo::SetCreativeIdentifier(const std::string& creativeIdentifier) {
    SetUnlessBlank(CreativeIdentifier, creativeIdentifier);
}

void AdInfo::SetNetworkName(const std::string& networkName) {
    SetUnlessBlank(NetworkName, networkName);
}

void AdInfo::SetPlacement(const std::string& placement) {
    SetUnlessBlank(Placement, placement);
}

// Only NaN and the infinities are dropped. A negative passes, so -1 puts the field back to
// UnknownRevenue.
void AdInfo::SetRevenue(double revenue) {
    if (std::isfinite(revenue)) Revenue = revenue;
}

void AdInfo::SetAdFormat(const std::string& adFormat) {
    SetUnlessBlank(AdFormat, adFormat);
}

void AdInfo::SetRevenuePrecision(const std::string& revenuePrecision) {
    SetUnlessBlank(RevenuePrecision, revenuePrecision);
}

void AdInfo::SetNetworkPlacement(const std::string& networkPlacement) {
    SetUnlessBlank(NetworkPlacement, networkPlacement);
}

}  // namespace Velkor::Tamsel::Plugins::Ads
