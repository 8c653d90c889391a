#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/threads.h"
#include "engine/scene/stage.h"
#include "platform/i_device.h"
#include "tamsel/service/base_application_service.h"

namespace Velkor::Testing {

/// A phone whose facts a test can set.
struct TestDevice : Platform::IDevice {
    std::string LocaleLanguage() const override { return Language; }
    std::string LocaleCountry() const override { return Country; }
    std::string NetworkCountry() const override { return Network; }
    Culture LocaleCulture() const override { return DeviceCulture; }
    int ApiLevel() const override { return 34; }
    std::string Model() const override { return "Test phone"; }
    std::string ProductName() const override { return "test"; }
    std::string UniqueIdentifier() const override { return "test-device"; }
    Platform::ScreenMetrics Screen() const override { return Metrics; }
    int UiMode() const override { return Mode; }
    bool RequestAdvertisingIdentifier(Action<Platform::AdvertisingIdentifier>) override { return false; }

    std::string Language = "en";
    std::string Country = "US";
    std::string Network;
    Culture DeviceCulture;
    Platform::ScreenMetrics Metrics{1080, 2340, 420};
    int Mode = NightModeOff;
};

/// Stands where the application does: it holds the services, and writes down what they ask of it.
struct TestApplication : Tamsel::Core::IServiceProvider, Tamsel::Service::IBaseApplicationServiceHandler {
    void ResetApp() override { Requests.push_back("ResetApp"); }
    void OnMessageReceived(const std::string& message) override { Requests.push_back("Message " + message); }
    void OnNeedToUpdateApp() override { Requests.push_back("OnNeedToUpdateApp"); }
    void OpenUrl(const std::string& url) override { Requests.push_back("OpenUrl " + url); }
    void InvalidPlayer() override { Requests.push_back("InvalidPlayer"); }
    void AppInMaintenance() override { Requests.push_back("AppInMaintenance"); }
    void RegisterPauseListener(const Ref<Tamsel::Core::IPauseListener>& listener) override;
    void UnRegisterPauseListener(const Ref<Tamsel::Core::IPauseListener>& listener) override;
    Ref<Tamsel::Core::ISkipPauseKey> SkipPause(std::source_location caller) override;
    void SkipPauseOnce(std::source_location) override { Requests.push_back("SkipPauseOnce"); }
    Ref<Tamsel::Core::IService> ResolveService(const std::type_info& type, bool isInterface) const override;

    std::map<std::type_index, Ref<Tamsel::Core::IService>> Services;
    std::vector<Ref<Tamsel::Core::IPauseListener>> PauseListeners;
    std::vector<std::string> Requests;
};

/// Real infrastructure for testing services: the store and files in a temporary folder, the shipped settings and
/// assets, HTTP to a given address, and a frame loop on a virtual clock.
class ServiceBench {
public:
    explicit ServiceBench(const std::string& baseUrl = "http://127.0.0.1:1");
    ~ServiceBench();

    /// Builds the application and its infrastructure anew, on the same files.
    void Restart();

    /// Makes a service from the infrastructure and any further arguments, and registers it.
    template <class Interface, class Class, class... Args>
    Ref<Class> Add(Args&&... args) {
        const Ref<Class> service = New<Class>(Utils, std::forward<Args>(args)...);
        App->Services[typeid(Interface)] = service;
        return service;
    }

    /// Runs frames until the task ends, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntilDone(task);
        return task.Result();
    }

    /// Runs frames for that long; work off the main thread takes no time, unless it waits for the clock.
    void RunFor(TimeSpan span);
    /// Runs one frame after that much time, whatever is under way off the main thread.
    void Step(TimeSpan span);

    TemporaryFolder Folder;
    VirtualClock Clock;
    Stage Engine;
    Ref<TestDevice> Device = New<TestDevice>();
    Ref<TestApplication> App;
    Tamsel::Service::ServiceUtils Utils;
    /// Carries the calls from the next Restart on, in place of the plain HTTP caller, when set.
    Ref<Tamsel::Service::IHttpCaller> Transport;
    /// Whether the server holds answers back until the clock has moved on, so that the frames must not wait for them.
    std::function<bool()> IsWithholdingAnswers = [] { return false; };

private:
    void RunUntilDone(const Task<>& task);
    void SettleBackgroundWork() const;

    std::string baseUrl_;
};

}  // namespace Velkor::Testing
