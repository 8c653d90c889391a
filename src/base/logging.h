#pragma once

#include <exception>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/errors.h"
#include "base/ref.h"

namespace Velkor {

/// Receives log lines, on any thread. `method` is "name:line:tN"; `context` names the object that the line is about.
class ILoggerSink : public virtual Object {
public:
    virtual void V(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) = 0;
    virtual void I(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) = 0;
    virtual void E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
                   std::string_view context) = 0;
};

/// The one logger of the process, which hands each line to its sinks in the order of their registration.
class Logger : public ILoggerSink {
public:
    /// Until the first Setup(), a logger that writes to the Console.
    static Ref<Logger> Instance();
    /// Installs the logger, or a new one without sinks.
    static void Setup(Ref<Logger> log = nullptr);
    /// Drops the installed logger and its sinks, as if Setup() had never been called.
    static void Shutdown();

    void RegisterLoggerSink(Ref<ILoggerSink> sink);
    void RegisterLogger(Ref<ILoggerSink> sink) { RegisterLoggerSink(std::move(sink)); }

    /// The first sink of that type, or null.
    template <class T>
    Ref<T> GetLoggerSink() const {
        for (const Ref<ILoggerSink>& sink : Loggers()) {
            if (Ref<T> found = sink.As<T>()) return found;
        }
        return nullptr;
    }

    void V(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) override;
    void I(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) override;
    void E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
           std::string_view context) override;

private:
    std::vector<Ref<ILoggerSink>> Loggers() const;

    mutable std::mutex Mutex_;
    std::vector<Ref<ILoggerSink>> Loggers_;
};

using ILogger = Logger;

/// Writes lines to the Console.
class EngineLoggerSink : public ILoggerSink {
public:
    void V(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) override;
    void I(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) override;
    void E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
           std::string_view context) override;
};

/// Who a line is from: a name, or an object (usually `this`), which gives the name of its actual class.
struct LogOwner {
    LogOwner(const char* name) : Name(name) {}
    LogOwner(std::string name) : Name(std::move(name)) {}
    template <class T>
    LogOwner(const T* owner) : Name(ShortNameOf(typeid(*owner))) {}

    std::string Name;
};

/// `Log::I(this, "ready")`, `Log::E("ThreadContext", error)`: verbose, information and error lines.
namespace Log {

using Site = std::source_location;

void V(const LogOwner& owner, std::string_view log, std::string_view context = {}, Site site = Site::current());
void I(const LogOwner& owner, std::string_view log, std::string_view context = {}, Site site = Site::current());
// A CancelledError is never logged.
void E(const LogOwner& owner, const std::exception& error, std::string_view context = {}, Site site = Site::current());
void E(const LogOwner& owner, const std::exception_ptr& error, std::string_view context = {},
       Site site = Site::current());

}  // namespace Log

namespace LogExtension = Log;

}  // namespace Velkor
