#include "tamsel/plugins/ads/ad_info.h"

#include <cmath>

#include "base/format.h"
#include "base/strings.h"
#include "platform/i_ad_mediation.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

void SetUnlessBlank(std::string& field, const std::string& value) {
    if (!Strings::IsBlank(value)) field = value;
}

ErrorCode ToErrorCode(int code) {
    return IsDefined(static_cast<ErrorCode>(code)) ? static_cast<ErrorCode>(code) : ErrorCode::Unspecified;
}

void UpdateWaterfall(WaterfallInfo& info, const std::optional<Platform::MediationWaterfallInfo>& report) {
    if (!report) return;
    SetUnlessBlank(info.Name, report->Name);
    SetUnlessBlank(info.TestName, report->TestName);
    if (report->LatencyMillis >= 0) info.LatencyMillis = report->LatencyMillis;
}

}  // namespace

std::string ErrorInfo::ToString() const {
    return Strings::Format("ErrorInfo: {{Code: {0} {1}, Message: {2}, AdLoadFailureInfo: {3}}}", static_cast<int>(Code),
                           Code, Message, AdLoadFailureInfo);
}

std::string WaterfallInfo::ToString() const {
    return Strings::Format("WaterfallInfo: {{Name: {0}, TestName: {1}, LatencyMillis: {2}ms}}", Name, TestName,
                           LatencyMillis);
}

void AdInfo::Update(const Platform::MediationAdInfo& report) {
    SetUnlessBlank(NetworkName, report.NetworkName);
    SetUnlessBlank(CreativeIdentifier, report.CreativeIdentifier);
    SetPlacement(report.Placement);
    SetRevenue(report.Revenue);
    SetUnlessBlank(NetworkPlacement, report.NetworkPlacement);
    SetUnlessBlank(AdFormat, report.AdFormat);
    SetUnlessBlank(RevenuePrecision, report.RevenuePrecision);
    UpdateWaterfall(WaterfallInfo, report.Waterfall);
}

void AdInfo::Update(const Platform::MediationError& report) {
    ErrorInfo.Code = ToErrorCode(report.Code);
    SetUnlessBlank(ErrorInfo.Message, report.Message);
    SetUnlessBlank(ErrorInfo.AdLoadFailureInfo, report.AdLoadFailureInfo);
    UpdateWaterfall(WaterfallInfo, report.Waterfall);
}

void AdInfo::SetPlacement(const std::string& placement) {
    SetUnlessBlank(Placement, placement);
}

void AdInfo::SetRevenue(double revenue) {
    if (std::isfinite(revenue)) Revenue = revenue;
}

}  // namespace Velkor::Tamsel::Plugins::Ads
