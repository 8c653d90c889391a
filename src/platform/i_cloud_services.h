#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/errors.h"
#include "base/event.h"
#include "base/task.h"
#include "platform/text_map.h"

namespace Velkor::Platform {

/// What push messaging, cloud analytics and crash reports have in common.
class ICloudPlatform : public virtual Object {
public:
    virtual std::string AppId() const = 0;
    /// True when all that the services depend on is available.
    virtual Task<bool> CheckAndFixDependencies() = 0;
    virtual void SetDebugLogLevel() = 0;
};

struct PushMessage {
    std::string Id;
    TextMap Data;
    /// The player opened the app by tapping it.
    bool Opened = false;
};

/// Messages from the server. The events come on the main thread.
class IPushMessaging : public virtual Object {
public:
    /// May fail.
    virtual Task<std::string> GetToken() = 0;

    Event<const std::string&> TokenReceived;
    /// The message whose tap launched the app waits for the first listener.
    Event<const PushMessage&> MessageReceived;
};

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

class ICloudAnalytics : public virtual Object {
public:
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Any thread.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// It receives the game's log, so it must not write to it.
class ICrashReporter : public virtual Object {
public:
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void AddLogLine(const std::string& line) = 0;
    virtual void RecordNonFatal(const ErrorDetails& error) = 0;
};

}  // namespace Velkor::Platform
