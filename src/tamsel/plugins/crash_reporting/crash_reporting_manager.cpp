/*
 * Turns log lines into text for the platform's crash reporter and hands them over on the main
 * thread. Until OnEnabled is called, Take holds lines back in Logs_; OnEnabled then writes them
 * out in the order they came, and later lines go straight through. If the platform fails, the held
 * lines are dropped and new ones are ignored. Mutex_ guards both Enabled_ and Logs_, which
 * together say which of these three states holds.
 */
#include "tamsel/plugins/crash_reporting/crash_reporting_manager.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "platform/platform.h"
#include "tamsel/threading/thread_context.h"

namespace Velkor::Tamsel::Plugins {

namespace {

constexpr int LongestMessage = 1500;
constexpr std::string_view CutMark = "[...]";

// A message with a length of 1499 comes back whole. From 1500 on it keeps its first 1495 and gains
// the five of the mark, so the result is 1500 long.
std::string Shortened(std::string_view message) {
    if (Strings::Length(message) < LongestMessage) return std::string(message);
    return Strings::Substring(message, 0, LongestMessage - Strings::Length(CutMark)).append(CutMark);
}

// The time goes in front and the context behind: "[Shop.Load][I] done" with the context "retry"
// becomes "[Shop.Load][I] done: retry".
void Send(std::string line, std::string_view contextObject, std::optional<DateTime> time,
          std::optional<ErrorDetails> error) {
    if (time) line = time->ToString("o") + " " + line;
    if (!contextObject.empty()) line.append(": ").append(contextObject);
    // The lambda owns its text and error, because the caller's views may be gone by the time the
    // main thread runs it.
    Threading::ThreadContext::RunOnMainThread([line = std::move(line), error = std::move(error)] {
        // The logger outlives the platform, and an error here would come straight back as another line.
        const auto reporter = Platform::Find<Platform::ICrashReporter>();
        if (!reporter) return;
        reporter->AddLogLine(line);
        if (error) reporter->RecordNonFatal(*error);
    });
}

}  // namespace

void CrashReportingLogSink::I(std::string_view owner, std::string_view method, std::string_view log,
                              std::string_view contextObject, std::optional<DateTime> time) {
    Send(fmt::format("[{}.{}][I] {}", owner, method, Shortened(log)), contextObject, time, std::nullopt);
}

// The exception itself travels along with its text, so that the reporter records a non-fatal error
// beside the log line.
void CrashReportingLogSink::E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
                              std::string_view contextObject, std::optional<DateTime> time) {
    const std::string text = exception.TypeName + ": " + exception.Message + "\n" + exception.StackTrace;
    Send(fmt::format("[{0}.{1}][E] {2}", owner, method, text), contextObject, time, exception);
}

CrashReportingManager::CrashReportingManager(const Ref<ICloudPlatformManager>& cloudPlatform)
    : CloudServiceClient(*cloudPlatform), Service_(Platform::Get<Platform::ICrashReporter>()), Logs_(std::in_place) {
    Logger::Instance()->RegisterLogger(this);
}

void CrashReportingManager::SetCustomKey(const std::string& key, const std::string& value) {
    Service_->SetCustomKey(key, value);
}

void CrashReportingManager::SetAllCustomKeys(const OrderedMap<std::string, std::string>& keys) {
    for (const auto& [key, value] : keys) SetCustomKey(key, value);
}

void CrashReportingManager::I(std::string_view owner, std::string_view method, std::string_view log,
                              std::string_view context) {
    Take({DateTime::UtcNow(),
          std::string(owner),
          std::string(method),
          std::string(log),
          {},
          std::string(context),
          LogType::Info});
}

void CrashReportingManager::E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
                              std::string_view context) {
    Take({DateTime::UtcNow(),
          std::string(owner),
          std::string(method),
          {},
          exception,
          std::string(context),
          LogType::Error});
}

// With Enabled_ false and Logs_ absent, the platform has failed and the line is dropped.
void CrashReportingManager::Take(LogObj line) {
    const std::scoped_lock lock(Mutex_);
    if (Enabled_) {
        Write(line, std::nullopt);
    } else if (Logs_) {
        Logs_->push_back(std::move(line));
    }
}

void CrashReportingManager::Write(const LogObj& line, std::optional<DateTime> time) {
    if (line.LogType == LogType::Error) {
        CrashReportingLogSink::E(line.Owner, line.Method, line.Exception, line.ContextObject, time);
    } else {
        CrashReportingLogSink::I(line.Owner, line.Method, line.Log, line.ContextObject, time);
    }
}

// Must come at most once and not after OnPlatformFailed, as it reads Logs_ unchecked. The held
// lines are written under the lock, so that a new line from another thread can't get in before
// them.
void CrashReportingManager::OnEnabled(const std::string& userId) {
    Service_->SetUserId(userId);
    const std::scoped_lock lock(Mutex_);
    Enabled_ = true;
    for (const LogObj& line : *Logs_) Write(line, line.DateTime);
    Logs_.reset();
}

void CrashReportingManager::OnPlatformFailed() {
    const std::scoped_lock lock(Mutex_);
    Logs_.reset();
}

}  // namespace Velkor::Tamsel::Plugins
