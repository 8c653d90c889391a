#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "base/time_span.h"

namespace Velkor::Platform {

/// In screen pixels, from the bottom left.
struct WebViewFrame {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const WebViewFrame&) const = default;
};

/// A web page over the game, hidden at first. It leaves the screen when it is dropped.
class IWebView : public virtual Object {
public:
    virtual void SetFrame(const WebViewFrame& frame) = 0;
    /// 0xRRGGBBAA.
    virtual void SetBackgroundColor(std::uint32_t color) = 0;
    /// Back then leads to the page before, instead of reaching the game.
    virtual void SetBackButtonEnabled(bool enabled) = 0;
    virtual void SetShowToolbar(bool show) = 0;
    virtual void SetOpenLinksInExternalBrowser(bool external) = 0;
    virtual void SetShowSpinnerWhileLoading(bool show) = 0;

    /// Only http and https are loaded.
    virtual void Load(const std::string& url) = 0;
    // The duration is that of the fade, if there is one.
    virtual void Show(bool fade, TimeSpan duration) = 0;
    virtual void Hide(bool fade, TimeSpan duration) = 0;

    Event<const std::string&> PageStarted;
    /// With the status code and the address.
    Event<int, const std::string&> PageFinished;
    /// With an error code and a message.
    Event<int, const std::string&> PageErrorReceived;
};

class IWebViewProvider : public virtual Object {
public:
    virtual Ref<IWebView> CreateWebView() = 0;
    virtual std::string DefaultUserAgent() const = 0;
    virtual std::string HttpUserAgent() const = 0;
};

}  // namespace Velkor::Platform
