/*
 * Lays a platform web view over a scene object and keeps the two aligned. Init creates the view
 * and stores the configuration, Show applies that configuration and loads the page, and each late
 * update then moves the frame along with the object. The view pointer and the shown and hidden
 * flags decide which calls have an effect: without a view, framing, hiding and closing do nothing.
 */
#include "tamsel/plugins/web_view/web_view_controller.h"

#include "base/field_table.h"
#include "engine/render/camera.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

namespace {

constexpr std::uint32_t TransparentBlack = 0x00000000;
constexpr TimeSpan TransitionTime = TimeSpan::FromSeconds(0.4);

}  // namespace

FIELD_TABLE(WebViewController, (Component));

void WebViewController::Init(std::string url) {
    Init(WebViewConfiguration{.Url = std::move(url)});
}

void WebViewController::Init(WebViewConfiguration configuration) {
    if (!WebViewConfiguration_) WebView_ = Platform::Get<Platform::IWebViewProvider>()->CreateWebView();
    WebView_->SetBackgroundColor(TransparentBlack);
    // The callbacks are added before the configuration is moved into the member, since the move
    // may leave them empty.
    WebView_->PageErrorReceived.Add(configuration.OnPageErrorReceived);
    WebView_->PageStarted.Add(configuration.OnPageStarted);
    WebView_->PageFinished.Add(configuration.OnPageFinished);
    WebViewConfiguration_ = std::move(configuration);
}

void WebViewController::Show() {
    if (!WebViewConfiguration_) throw InvalidOperationError("Configuração não realizada. Invoque \"Init\".");
    if (!IsActiveInHierarchy()) throw InvalidOperationError("O WebView deve estar ativo e habilitado.");
    const WebViewConfiguration& configuration = *WebViewConfiguration_;
    WebView_->SetBackButtonEnabled(configuration.BackButtonEnabled);
    WebView_->SetShowToolbar(configuration.ShowToolBar);
    WebView_->SetOpenLinksInExternalBrowser(configuration.OpenLinksOnExternalBrowser);
    WebView_->SetShowSpinnerWhileLoading(configuration.ShowLoading);
    // The settings go in before the page loads, and the frame is set before the view appears, so
    // that it does not come up in an old place.
    WebView_->Load(configuration.Url);
    UpdateFrame();
    WebView_->Show(configuration.FadeOnShow, TransitionTime);
    Shown_ = true;
    Hidden_ = false;
}

void WebViewController::UpdateFrame() {
    if (!WebView_) return;
    const Rect bounds = ScreenBounds(this);
    WebView_->SetFrame({bounds.X, bounds.Y, bounds.Width, bounds.Height});
}

void WebViewController::SetHidden(bool hidden) {
    // Acts only on a change and only after Show: a second SetHidden(true) is ignored, and a page
    // not yet shown cannot be brought up by SetHidden(false).
    if (!WebView_ || !Shown_ || hidden == Hidden_) return;
    Hidden_ = hidden;
    hidden ? WebView_->Hide(/*fade=*/false, TransitionTime) : WebView_->Show(/*fade=*/false, TransitionTime);
}

void WebViewController::Close() {
    // The member is cleared before the view is hidden, so a second Close, such as that of
    // OnDestroy after an explicit one, finds nothing to do.
    if (WebView_) std::exchange(WebView_, nullptr)->Hide(/*fade=*/false, TransitionTime);
}

std::string UserAgentAccessor::GetHttpUserAgent() {
    return Platform::Get<Platform::IWebViewProvider>()->HttpUserAgent();
}

std::string UserAgentAccessor::GetDefaultUserAgent() {
    return Platform::Get<Platform::IWebViewProvider>()->DefaultUserAgent();
}

}  // namespace Velkor::Tamsel::Plugins
