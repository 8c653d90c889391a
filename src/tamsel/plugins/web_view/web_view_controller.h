#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/i_web_view.h"

namespace Velkor::Tamsel::Plugins {

struct WebViewConfiguration {
    std::string Url;
    /// The device's back button navigates inside the view.
    bool BackButtonEnabled = false;
    bool FadeOnShow = false;
    bool OpenLinksOnExternalBrowser = true;
    bool ShowToolBar = false;
    bool ShowLoading = true;

    Action<const std::string&> OnPageStarted;
    /// With the status code and the address.
    Action<int, const std::string&> OnPageFinished;
    /// With an error code and a message.
    Action<int, const std::string&> OnPageErrorReceived;
};

/// Shows a web page over this object's rectangle, once: Init, Show, Close. The page has no background of its own.
class WebViewController : public Component {
    REFLECTED(WebViewController);

public:
    void Init(std::string url);
    void Init(WebViewConfiguration configuration);
    /// The object must be active.
    void Show();
    /// Lays the view over the object again. While it is shown this happens by itself.
    void UpdateFrame();
    /// Takes a shown page off the screen for a while, or brings it back. The page lies over all that the game draws.
    void SetHidden(bool hidden);
    void Close();

protected:
    void OnDestroy() override { Close(); }

private:
    void OnLateUpdate() override { UpdateFrame(); }

    Ref<Platform::IWebView> WebView_;
    std::optional<WebViewConfiguration> WebViewConfiguration_;
    bool Shown_ = false;
    bool Hidden_ = false;
};

/// The texts by which the device introduces itself to web servers.
namespace UserAgentAccessor {
std::string GetHttpUserAgent();
/// That of the web view.
std::string GetDefaultUserAgent();
}  // namespace UserAgentAccessor

}  // namespace Velkor::Tamsel::Plugins
