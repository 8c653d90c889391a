/*
 * Converts analytics events to the cloud service's form, then logs, holds or drops them. They are
 * held from construction until the base class reports a result: `OnEnabled` logs them in order,
 * and `OnPlatformFailed` discards them and those still to come.
 */
#include "tamsel/plugins/cloud_analytics/cloud_analytics_sink.h"

#include "base/lists.h"
#include "platform/platform.h"
#include "tamsel/analytics/analytics_event.h"

namespace Velkor::Tamsel::Plugins {

namespace {

Platform::AnalyticsParameter ToParameter(const Analytics::AnalyticsParameters::Entry& entry) {
    const auto& [name, value] = entry;
    // Numbers keep their type; anything else goes as text, empty if there is none.
    if (value.IsDouble()) return {name, *value.DoubleValue};
    if (value.IsLong()) return {name, *value.LongValue};
    return {name, value.Value.value_or("")};
}

}  // namespace

CloudAnalyticsSink::CloudAnalyticsSink(const Ref<ICloudPlatformManager>& cloudPlatform)
    : CloudServiceClient(*cloudPlatform),
      Service_(Platform::Get<Platform::ICloudAnalytics>()),
      Events_(std::in_place) {}

void CloudAnalyticsSink::TrackEvent(const Ref<Analytics::AnalyticsEvent>& event) {
    // Converted before locking, so other threads do not wait for it.
    CloudAnalyticsEvent converted{event->Name, Lists::Select(event->Parameters(), ToParameter)};
    const std::scoped_lock lock(Mutex_);
    if (Enabled_) {
        Service_->LogEvent(converted.Name, converted.Parameters);
    } else if (Events_) {
        Events_->push_back(std::move(converted));
    }
}

void CloudAnalyticsSink::TakeDown() {
    const std::scoped_lock lock(Mutex_);
    Enabled_ = false;
}

void CloudAnalyticsSink::OnEnabled(const std::string&) {
    Service_->SetCollectionEnabled(true);
    const std::scoped_lock lock(Mutex_);
    Enabled_ = true;
    // The list is still present here, because only this method and `OnPlatformFailed` remove it,
    // and just one of them runs. The lock makes new events wait until the held ones are logged.
    for (const CloudAnalyticsEvent& event : *Events_) Service_->LogEvent(event.Name, event.Parameters);
    Events_.reset();
}

void CloudAnalyticsSink::OnPlatformFailed() {
    const std::scoped_lock lock(Mutex_);
    Events_.reset();
}

}  // namespace Velkor::Tamsel::Plugins
