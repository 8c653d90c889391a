#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/logging.h"
#include "platform/i_cloud_services.h"
#include "tamsel/plugins/cloud_platform/cloud_service_client.h"
#include "tamsel/plugins/crash_reporting/i_crash_reporting_manager.h"

namespace Velkor::Tamsel::Plugins {

/// Words log lines for the crash-report service, and hands them over on the main thread. A line that was held back
/// brings its time.
namespace CrashReportingLogSink {
void I(std::string_view owner, std::string_view method, std::string_view log, std::string_view contextObject,
       std::optional<DateTime> time = {});
void E(std::string_view owner, std::string_view method, const ErrorDetails& exception, std::string_view contextObject,
       std::optional<DateTime> time = {});
}  // namespace CrashReportingLogSink

/// Puts the program's information and error lines into crash reports. It registers itself with the logger.
class CrashReportingManager : public ICrashReportingManager, public ILoggerSink, public CloudServiceClient {
public:
    explicit CrashReportingManager(const Ref<ICloudPlatformManager>& cloudPlatform);

    bool Supported() const { return true; }

    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetAllCustomKeys(const OrderedMap<std::string, std::string>& keys) override;

    /// Verbose lines stay out of the reports.
    void V(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void I(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) override;
    void E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
           std::string_view context) override;

private:
    enum class LogType { Verbose = 0, Info = 1, Error = 2 };

    struct LogObj {
        Velkor::DateTime DateTime;
        std::string Owner;
        std::string Method;
        std::string Log;
        ErrorDetails Exception;
        std::string ContextObject;
        CrashReportingManager::LogType LogType;
    };

    void OnEnabled(const std::string& userId) override;
    void OnPlatformFailed() override;
    void Take(LogObj line);
    static void Write(const LogObj& line, std::optional<DateTime> time);

    Ref<Platform::ICrashReporter> Service_;
    /// Lines come from any thread.
    std::mutex Mutex_;
    bool Enabled_ = false;
    /// Absent once nothing is held back any more.
    std::optional<std::vector<LogObj>> Logs_;
};

}  // namespace Velkor::Tamsel::Plugins
