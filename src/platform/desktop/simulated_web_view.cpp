/*
 * Plays the part of a web view on the desktop by fetching a page over HTTP and drawing its text in
 * a label of the game's own UI. Load takes an address from the game, a tapped link or the Back
 * key, notes it in the history, starts a transfer and passes the result to OnLoaded, which fills
 * the view and raises the finish or error event. WebPageView does the drawing, scrolling and
 * fading, and reports taps through LinkClicked, which SimulatedWebView binds in its constructor.
 */
#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/net/http_transfer.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/time.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_label.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/desktop/web_page.h"
#include "platform/i_url_opener.h"
#include "platform/i_web_view.h"

namespace Velkor::Platform {

/// The root of phone/web_view.
class WebPageView : public Component, public IPointerClickHandler {
    REFLECTED(WebPageView);

public:
    void ShowPage(WebPage page) {
        page_ = std::move(page);
        Text_->SetText(page_.Markup);
        Scroll_->SetVerticalNormalizedPosition(1);
    }

    // The duration is that of a full sweep between 0 and 1, because OnUpdate moves by a fixed
    // rate: from 0.5 to 1 with a duration of 0.4 s takes 0.2 s.
    void FadeTo(float alpha, TimeSpan duration) {
        targetAlpha_ = alpha;
        fadeSeconds_ = static_cast<float>(duration.TotalSeconds());
        // Setting the alpha at once also leaves OnUpdate no gap, so it returns before it would
        // divide by zero seconds.
        if (fadeSeconds_ <= 0) Group_->SetAlpha(alpha);
        // A view that is fading out stays active until OnUpdate has brought it down to 0 and
        // switches it off.
        SetActive(alpha > 0 || Group_->Alpha() > 0);
    }

    void OnPointerClick(const PointerEvent& event) override {
        // The link id is the number that WebPage wrote into the markup, so the label's text and
        // page_ must come from the same page.
        const std::optional<int> index = Strings::ParseInt(Text_->FindLink(event.Position).value_or(""));
        if (index) LinkClicked(Lists::At(page_.Links, *index));
    }

    Action<std::string> LinkClicked;
    Handle<GameObject> Toolbar;
    Handle<Button> Previous;
    Handle<GameObject> Spinner;

private:
    void OnUpdate() override {
        const float gap = targetAlpha_ - Group_->Alpha();
        if (gap == 0) return SetActive(targetAlpha_ > 0);
        const float step = Time::DeltaTime() / fadeSeconds_;
        // The clamp makes the last step land exactly on 0 or 1, which is what lets the test for a
        // gap of 0 end the fade. Targets must therefore be 0 or 1.
        Group_->SetAlpha(Clamp01(Group_->Alpha() + (gap > 0 ? step : -step)));
    }

    Handle<CanvasGroup> Group_;
    Handle<ScrollRect> Scroll_;
    Handle<TextLabel> Text_;
    WebPage page_;
    float targetAlpha_ = 1;
    float fadeSeconds_ = 0;
};

FIELD_TABLE(WebPageView, (Component), Toolbar, Previous, Spinner, Group_, Scroll_, Text_);

namespace {

constexpr const char* WebViewUserAgent = "Mozilla/5.0 (Linux) SimulatedWebView/1.0";
// 4 << 20 is 4,194,304 bytes.
constexpr std::uint64_t LargestPageBytes = 4 << 20;

/// Fetches a page and shows its text and links. It runs no scripts and loads nothing else.
class SimulatedWebView : public IWebView {
public:
    explicit SimulatedWebView(Weak<SimulatedPhone> phone)
        : phone_(std::move(phone)),
          view_(PhoneScreen::Show("phone/web_view", PhoneLayer::Banner)->GetComponent<WebPageView>()) {
        view_->LinkClicked = Bind(this, &SimulatedWebView::FollowLink);
        view_->Previous->OnClick.Add(Bind(this, &SimulatedWebView::GoBack));
        // The new view is hidden at once and stays so until Show is called.
        view_->FadeTo(0, TimeSpan::Zero());
    }

    ~SimulatedWebView() override { Destroy(view_); }

    void SetFrame(const WebViewFrame& frame) override {
        if (!view_) return;
        RectTransform& rect = *view_->GetTransform();
        const Vector2 middle(0.5f);
        // With both anchors on one point, the two offsets alone fix the rectangle's place and
        // size.
        rect.SetAnchors(middle, middle);
        rect.SetOffsetMin(ScreenToLocal(view_->Parent(), {frame.X, frame.Y}));
        rect.SetOffsetMax(ScreenToLocal(view_->Parent(), {frame.X + frame.Width, frame.Y + frame.Height}));
    }

    void SetBackgroundColor(std::uint32_t color) override {
        // The lowest byte is the opacity and the rest is the colour: 0xFF000080 splits into
        // 0xFF0000 and 128 / 255, about 0.5.
        view_->GetComponent<Image>()->SetColor(Color::FromRgb(color >> 8, static_cast<float>(color & 0xFF) / 0xFF));
    }

    // Takes effect at the next Load, which is where UpdateBackKey reads it.
    void SetBackButtonEnabled(bool enabled) override { takesBack_ = enabled; }
    void SetShowToolbar(bool show) override { view_->Toolbar->SetActive(show); }
    void SetOpenLinksInExternalBrowser(bool external) override { opensLinksOutside_ = external; }
    void SetShowSpinnerWhileLoading(bool show) override { showsSpinner_ = show; }

    void Load(const std::string& url) override {
        // The address is pushed before the outcome is known, so a page that fails to load is also
        // a step in the history.
        history_.push_back(url);
        phone_->Record().Add("web", url);
        view_->ShowPage({});
        view_->Spinner->SetActive(showsSpinner_);
        UpdateBackKey();
        // Raised before the transfer exists, so listeners hear of the start before the finish or
        // the error.
        PageStarted.Invoke(url);

        transfer_ = New<HttpTransfer>(HttpRequest{.Url = url, .Headers = {{"User-Agent", WebViewUserAgent}}},
                                      Bind(this, [this](HttpProgress progress) {
                                          // Counting the bytes received limits the page even when
                                          // the server announces no length.
                                          if (progress.ReceivedBytes > LargestPageBytes) transfer_->Abort();
                                      }));
        // Not a coroutine, which would keep the view on the screen after it was dropped.
        const Task<HttpResult> completion = transfer_->Completion();
        completion.WhenDone(Bind(this, [this, completion, url] {
            // A cancelled transfer, or one whose view is gone, ends here without a finish or error
            // event.
            if (!completion.IsCancelled() && view_) OnLoaded(url, completion.Result());
        }));
    }

    void Show(bool fade, TimeSpan duration) override { view_->FadeTo(1, fade ? duration : TimeSpan::Zero()); }
    void Hide(bool fade, TimeSpan duration) override {
        if (view_) view_->FadeTo(0, fade ? duration : TimeSpan::Zero());
    }

private:
    void OnLoaded(const std::string& url, const HttpResult& result) {
        view_->Spinner->SetActive(false);
        if (result.Result == HttpResultStatus::Success) {
            view_->ShowPage(WebPage::FromHtml(result.Body, url));
        } else {
            // The error is escaped so that the label shows it as plain text; the list of links is
            // empty because this markup has none.
            view_->ShowPage({"<size=44>This page cannot be shown</size>\n\n" + RichText::Escape(result.Error), {}});
        }
        // After a protocol error there is still a response code to report, so it counts as
        // finished, although the label shows the error text.
        if (result.Result == HttpResultStatus::Success || result.Result == HttpResultStatus::ProtocolError) {
            PageFinished.Invoke(result.ResponseCode, url);
        } else {
            PageErrorReceived.Invoke(static_cast<int>(result.Result), result.Error);
        }
    }

    void FollowLink(const std::string& url) {
        // Mail addresses go outside whatever the setting, as they cannot be fetched as pages.
        opensLinksOutside_ || url.starts_with("mailto:") ? Get<IUrlOpener>()->OpenUrl(url) : Load(url);
    }

    void GoBack() {
        if (history_.size() < 2) return;
        const std::string previous = history_[history_.size() - 2];
        // Both the current page and the previous one are dropped, since Load pushes the latter
        // again: A, B, C becomes A, and then A, B. The address is copied first because its entry
        // goes too.
        history_.resize(history_.size() - 2);
        Load(previous);
    }

    /// On the first page Back is left to the game.
    void UpdateBackKey() {
        if (!takesBack_ || history_.size() < 2) return Destroy(backKey_);
        // A key that is already there is kept, so repeated loads do not capture Back twice.
        if (backKey_) return;
        backKey_ = GameObject::Create("BackKey", view_->Spinner->Parent());
        PhoneScreen::CaptureKeys(backKey_, Bind(this, &SimulatedWebView::GoBack));
    }

    Weak<SimulatedPhone> phone_;
    Handle<WebPageView> view_;
    Handle<GameObject> backKey_;
    Ref<HttpTransfer> transfer_;
    // The last entry is the page that is shown or loading.
    std::vector<std::string> history_;
    bool takesBack_ = false;
    bool opensLinksOutside_ = false;
    bool showsSpinner_ = false;
};

class SimulatedWebViews : public StandIn, public IWebViewProvider {
public:
    using StandIn::StandIn;

    Ref<IWebView> CreateWebView() override { return New<SimulatedWebView>(Phone); }
    std::string DefaultUserAgent() const override { return WebViewUserAgent; }
    std::string HttpUserAgent() const override { return "SimulatedPhone/1.0 (Linux)"; }
};

// Exists for its initialiser, which registers the provider while the program's static objects are
// being set up.
const bool Registered = RegisterStandIn<SimulatedWebViews, IWebViewProvider>();

}  // namespace

}  // namespace Velkor::Platform
