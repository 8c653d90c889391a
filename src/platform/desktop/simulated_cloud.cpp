/*
 * Stands in for three cloud services: the platform's start-up check, analytics and crash reports.
 * The check is decided by the phone's "cloud" switch, and the others only write what they are told
 * into the phone's record, where it can be read back. Each class works on its own; they share
 * nothing but the phone.
 */
#include <fmt/format.h>

#include "base/threads.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_cloud_services.h"

namespace Velkor::Platform {

namespace {

class SimulatedCloudPlatform : public StandIn, public ICloudPlatform {
public:
    explicit SimulatedCloudPlatform(SimulatedPhone& phone) : StandIn(phone) { phone.AddOutcomeSwitch("cloud"); }

    std::string AppId() const override { return "simulated"; }
    Task<bool> CheckAndFixDependencies() override {
        // Every outcome other than succeed gives false.
        co_return co_await Phone->DecideAsync("cloud") == Outcome::Succeed;
    }
    void SetDebugLogLevel() override { Phone->Record().Add("cloud", "debug log"); }
};

/// Records events as "name key=value ...", while collection is enabled.
class SimulatedCloudAnalytics : public StandIn, public ICloudAnalytics {
public:
    using StandIn::StandIn;

    void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        TextMap details;
        for (const AnalyticsParameter& parameter : parameters) {
            details[parameter.Name] =
                std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.Value);
        }
        // Events may come from other threads, but the record is touched on the main thread only.
        // The action holds copies of the name and details, since the caller's may be gone when a
        // posted one runs, and it reads isCollecting_ then and not at the call.
        const Action<> record = Bind(this, [this, name, details] {
            if (Phone && isCollecting_) Phone->Record().Add("analytics", name, details);
        });
        MainThread::IsCurrent() ? record() : MainThread::Post(record);
    }

private:
    // Events are dropped until the game enables collection.
    bool isCollecting_ = false;
};

class SimulatedCrashReporter : public StandIn, public ICrashReporter {
public:
    using StandIn::StandIn;

    void SetUserId(const std::string& userId) override { Phone->Record().Add("crash", "user " + userId); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Phone->Record().Add("crash", "key", {{key, value}});
    }
    void AddLogLine(const std::string& line) override { Phone->Record().Add("log", line); }
    void RecordNonFatal(const ErrorDetails& error) override {
        Phone->Record().Add("crash", "error " + error.TypeName + ": " + error.Message);
    }
};

// The chain stops at the first registration that returns false, and the ones after it are then not
// made.
const bool Registered = RegisterStandIn<SimulatedCloudPlatform, ICloudPlatform>() &&
                        RegisterStandIn<SimulatedCloudAnalytics, ICloudAnalytics>() &&
                        RegisterStandIn<SimulatedCrashReporter, ICrashReporter>();

}  // namespace

}  // namespace Velkor::Platform
