/*
 * Plays the part of an ad network: it loads invented ads, shows them and raises the events that a
 * real one would, with switches on the simulated phone choosing how each step ends. A load puts an
 * entry into Loaded_, and showing a full-screen ad takes it out again, so each one plays once.
 * Full-screen ads run through Play, which either raises the closing events itself or opens a
 * SimulatedAdView and waits for the person to close it. Banners keep their entry, and OnFrame
 * loads them anew on a timer. What the game asks for is noted in the phone's record.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "base/field_table.h"
#include "base/format.h"
#include "base/random.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/input/event_system.h"
#include "engine/render/image.h"
#include "engine/scene/time.h"
#include "engine/text/text_label.h"
#include "platform/desktop/phone_screen.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_ad_mediation.h"

namespace Velkor::Platform {
namespace {

constexpr int NoFillCode = 204;
constexpr int DisplayFailedCode = -4205;
constexpr float BannerRefreshSeconds = 30;
constexpr float BannerHeightDp = 50;
// The ad of a banner keeps the standard width; a wider banner view shows its background colour beside it.
constexpr float BannerAdWidthDp = 320;
// Sizes come in dp and are laid out in canvas units, so the standard 320 by 50 dp ad takes 640 by
// 100 units.
constexpr float CanvasUnitsPerDp = 2;

/// A full-screen ad that counts down and can be closed at any time. Its words are the phone's own, in its
/// language; the view only chooses which of them shows.
class SimulatedAdView : public Component {
    REFLECTED(SimulatedAdView);

public:
    /// Calls back once it has closed, and tells whether it had run to its end.
    void Play(bool isRewarded, Action<bool> onClosed) {
        OnClosed_ = std::move(onClosed);
        IsRewarded_ = isRewarded;
        Close_->OnClick.Add(Bind(this, &SimulatedAdView::Close));
        PhoneScreen::CaptureKeys(this, Bind(this, &SimulatedAdView::Close));
        ShowStatus();
    }

private:
    void OnUpdate() override {
        Seconds_ -= Time::DeltaTime();
        ShowStatus();
    }

    void ShowStatus() {
        // Of the four texts exactly one is active at a time, chosen by whether the countdown still
        // runs and whether the ad is rewarded. The count runs on below zero after the end, where
        // only its sign matters.
        const bool counting = Seconds_ > 0;
        RewardIn_->SetActive(counting && IsRewarded_);
        EndsIn_->SetActive(counting && !IsRewarded_);
        RewardEarned_->SetActive(!counting && IsRewarded_);
        Thanks_->SetActive(!counting && !IsRewarded_);
        Countdown_->SetActive(counting);
        // Rounded up, so that 2.4 seconds left reads "3" and the label is hidden before it could
        // read "0".
        if (counting) Countdown_->SetPlainText(std::to_string(CeilToInt(Seconds_)));
    }

    void Close() {
        DestroyObject();
        // Closing with 0.5 seconds left passes false, and the caller then gives no reward; at zero
        // or below it passes true.
        std::exchange(OnClosed_, nullptr)(Seconds_ <= 0);
    }

    Handle<Button> Close_;
    Handle<GameObject> RewardIn_;
    Handle<GameObject> EndsIn_;
    Handle<GameObject> RewardEarned_;
    Handle<GameObject> Thanks_;
    Handle<TextLabel> Countdown_;
    float Seconds_ = 3;

    bool IsRewarded_ = false;
    Action<bool> OnClosed_;
};

FIELD_TABLE(SimulatedAdView, (Component), Close_, RewardIn_, EndsIn_, RewardEarned_, Thanks_, Countdown_, Seconds_);

/// Ads from nowhere. The switch "ad-load" fills (succeed), finds nothing (fail) or never answers; "ad-show" plays an ad
/// to its end, closes it early (cancel), fails to display it, or really shows it (ask).
class SimulatedAdMediation : public StandIn, public IAdMediation {
public:
    explicit SimulatedAdMediation(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddOutcomeSwitch("ad-load");
        phone.AddOutcomeSwitch("ad-show", /*canAsk=*/true);
    }

    bool IsInitialized() const override { return IsInitialized_; }

    void Initialize(const std::string&) override {
        // The flag and the event change together in the deferred call, so IsInitialized still
        // answers false right after Initialize returns, and a listener of Initialized already
        // finds it true.
        Later(Bind(this, [this] {
            IsInitialized_ = true;
            Initialized.Invoke();
        }));
    }

    void SetVerboseLogging(bool verbose) override { Note("verbose", verbose); }
    void SetUserId(const std::string& userId) override { Note("user", userId); }
    void SetHasUserConsent(bool hasConsent) override { Note("consent", hasConsent); }
    void SetAdvertiserTrackingEnabled(bool enabled) override { Note("tracking", enabled); }
    void SetMuted(bool muted) override { Note("muted", muted); }

    void SetKeywords(std::optional<std::vector<std::string>> keywords) override {
        Keywords_ = keywords ? Strings::Join(*keywords, " ") : "none";
        Note("keywords", Keywords_);
    }

    void ShowMediationDebugger() override {
        PhoneScreen::ShowSheet({"Ad mediation", "Keywords: " + Keywords_, {"Close"}}, nullptr);
    }

    void LoadAd(AdFormat format, const std::string& adUnitId) override {
        Note("load", format);
        // A full-screen ad stops being ready as soon as a new load begins, and stays so if that
        // load fails. A banner keeps its old entry meanwhile, because the one on the screen still
        // needs it to report clicks.
        if (format != AdFormat::Banner) Loaded_.erase(format);
        Phone->Decide(
            "ad-load", Bind(this, [this, format, adUnitId](Outcome outcome) {
                if (outcome != Outcome::Succeed) {
                    return Events(format).Invoke(
                        {AdEventKind::LoadFailed, adUnitId, std::nullopt, MediationError{NoFillCode, "No fill"}});
                }
                // The banner may have been destroyed or created for another unit while the load
                // was pending. BannerUnit_ then no longer matches, and the late answer is dropped
                // without an event.
                if (format == AdFormat::Banner && adUnitId != BannerUnit_) return;
                Loaded_[format] = {"Simulated", "creative",       "",         Random::Shared().Range(0.001f, 0.012f),
                                   "",          EnumName(format), "estimated"};
                Raise(format, AdEventKind::Loaded, adUnitId, Loaded_[format]);
            }));
    }

    bool IsAdReady(AdFormat format, const std::string&) const override { return Loaded_.contains(format); }

    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                const std::string&) override {
        Note("show", EnumName(format) + " " + placement);
        // Showing a format that has nothing loaded counts as a failure to display, whatever the
        // switch says. The lookup below then yields a blank info for that event, and the erase
        // also removes the blank entry it made.
        const Outcome outcome = Loaded_.contains(format) ? Phone->OutcomeOf("ad-show") : Outcome::Fail;
        MediationAdInfo info = Loaded_[format];
        info.Placement = placement;
        // The ad is spent before its outcome is played, even a silent one, so the game must load
        // again before IsAdReady answers true.
        Loaded_.erase(format);
        if (outcome == Outcome::Silent) return ShowSilentNote();
        Later(Bind(this, [=, this] { Play(format, adUnitId, info, outcome); }));
    }

    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override {
        BannerUnit_ = adUnitId;
        BannerPosition_ = position;
        // Creating a banner only loads its first ad; nothing is visible until ShowBanner.
        RefreshBanner();
    }

    void SetBannerCustomData(const std::string&, const std::string& customData) override {
        Note("banner data", customData);
    }
    void SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
        Note("banner " + key, value);
    }
    void SetBannerBackgroundColor(const std::string&, std::array<float, 4> rgba) override {
        Note("banner opacity", rgba[3]);
        BannerBackground_ = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    void SetBannerPlacement(const std::string&, const std::string& placement) override {
        Note("banner placement", placement);
    }
    void SetBannerWidth(const std::string&, float widthDp) override {
        Note("banner width", widthDp);
        BannerWidthDp_ = widthDp;
        if (BannerView_) LayOutBanner();
    }
    float GetAdaptiveBannerHeight(float) const override { return BannerHeightDp; }

    void ShowBanner(const std::string& adUnitId) override {
        // A banner already in view stays as it is, so repeated calls neither stack views nor pay
        // revenue twice.
        if (BannerView_) return;
        Note("show", AdFormat::Banner);
        BannerView_ = PhoneScreen::Show("phone/ad_banner", PhoneLayer::Banner);
        BannerView_->FindChild("Ad")->GetComponent<Button>()->OnClick.Add(Bind(this, [this, adUnitId] {
            Note("click", AdFormat::Banner);
            // The entry is looked up at the moment of the click, so after a refresh the click is
            // reported for the newer ad. The revenue event below instead carries a copy taken when
            // the banner was shown.
            Raise(AdFormat::Banner, AdEventKind::Clicked, adUnitId, Loaded_[AdFormat::Banner]);
        }));
        LayOutBanner();
        Later(Bind(this, [this, adUnitId, info = Loaded_[AdFormat::Banner]] {
            Raise(AdFormat::Banner, AdEventKind::RevenuePaid, adUnitId, info);
        }));
    }

    void HideBanner(const std::string&) override { Destroy(std::exchange(BannerView_, nullptr)); }

    void DestroyBanner(const std::string& adUnitId) override {
        HideBanner(adUnitId);
        // Without a unit, OnFrame stops refreshing and a load still under way is ignored when it
        // answers.
        BannerUnit_.clear();
    }

    void OnFrame() override {
        if (SilentNote_ && EventSystem::Current().WasPointerPressedThisFrame()) {
            Destroy(std::exchange(SilentNote_, nullptr));
        }
        if (BannerUnit_.empty() || Time::Now() < NextBannerTime_) return;
        // Once the time has come, a banner in view is always refreshed, and a hidden one only
        // while it has no ad yet. A hidden banner that is already filled waits for ShowBanner.
        if (BannerView_ || !Loaded_.contains(AdFormat::Banner)) RefreshBanner();
    }

    void OnAppStop() override {
        if (SilentNote_) Destroy(std::exchange(SilentNote_, nullptr));
        IsInitialized_ = false;
        Loaded_.clear();
        // Clearing the unit also keeps a banner load begun before the stop from filling Loaded_
        // afterwards.
        BannerUnit_.clear();
    }

private:
    void Note(const std::string& what, const FormatArgument& value) {
        Phone->Record().Add("ads", what + " " + value.ToString());
    }

    void Raise(AdFormat format, AdEventKind kind, const std::string& adUnitId, const MediationAdInfo& info) {
        Events(format).Invoke({kind, adUnitId, info});
    }

    void LayOutBanner() {
        // Anchors and pivot share this value, 1 for the top and 0 for the bottom, so the banner
        // sits flush with its edge of the screen and grows away from it.
        const float edge = BannerPosition_ == MediationBannerPosition::TopCenter ? 1 : 0;
        RectTransform& rect = *BannerView_->GetTransform();
        rect.SetAnchors({0.5f, edge}, {0.5f, edge});
        rect.SetPivot({0.5f, edge});
        rect.SetSize(Vector2(BannerWidthDp_, BannerHeightDp) * CanvasUnitsPerDp);
        BannerView_->FindChild("Background")->GetComponent<Image>()->SetColor(BannerBackground_);
        // A view 400 dp wide is 800 units with a 640 unit ad centred by its template or not; the
        // ad only shrinks once the view is narrower than 320 dp, as 300 dp gives 600 units to
        // both.
        BannerView_->FindChild("Ad")->GetTransform()->SetWidth(std::min(BannerWidthDp_, BannerAdWidthDp) *
                                                               CanvasUnitsPerDp);
    }

    void RefreshBanner() {
        // The time is set when the load is requested, not when it answers, so a failing load is
        // retried after 30 seconds and not in every frame: one begun at 100 is followed by the
        // next at 130 or later.
        NextBannerTime_ = Time::Now() + BannerRefreshSeconds;
        LoadAd(AdFormat::Banner, BannerUnit_);
    }

    /// A service that never answers shows the person no ad, and the game none of its events; the note says what would
    /// play there, until the next touch, which may be the game's own way out.
    void ShowSilentNote() {
        if (!SilentNote_) SilentNote_ = PhoneScreen::Show("phone/ad_silent", PhoneLayer::Banner);
    }

    // The order of events is Displayed, RevenuePaid, then ReceivedReward if it was earned, and
    // Hidden last. A failure raises DisplayFailed alone, with no Hidden after it.
    void Play(AdFormat format, const std::string& adUnitId, const MediationAdInfo& info, Outcome outcome) {
        if (outcome == Outcome::Fail) {
            return Events(format).Invoke(
                {AdEventKind::DisplayFailed, adUnitId, info, MediationError{DisplayFailedCode, "Display failed"}});
        }
        Raise(format, AdEventKind::Displayed, adUnitId, info);
        Raise(format, AdEventKind::RevenuePaid, adUnitId, info);

        const Action<bool> close = Bind(this, [=, this](bool ranToEnd) {
            if (ranToEnd && format == AdFormat::Rewarded) Raise(format, AdEventKind::ReceivedReward, adUnitId, info);
            Raise(format, AdEventKind::Hidden, adUnitId, info);
        });
        // Without a person to ask, the ad closes by itself in a later call: succeed counts as
        // having run to the end, and cancel as closed early.
        if (outcome != Outcome::Ask) return Later([close, outcome] { close(outcome == Outcome::Succeed); });
        const Handle<GameObject> ad = PhoneScreen::Show("phone/ad_full_screen", PhoneLayer::FullScreen);
        ad->GetComponent<SimulatedAdView>()->Play(format == AdFormat::Rewarded, close);
    }

    bool IsInitialized_ = false;
    std::string Keywords_;
    std::map<AdFormat, MediationAdInfo> Loaded_;
    std::string BannerUnit_;
    MediationBannerPosition BannerPosition_ = MediationBannerPosition::TopCenter;
    float BannerWidthDp_ = BannerAdWidthDp;
    Color BannerBackground_ = Color::Clear;
    float NextBannerTime_ = 0;
    Handle<GameObject> BannerView_;
    Handle<GameObject> SilentNote_;
};

const bool Registered = RegisterStandIn<SimulatedAdMediation, IAdMediation>();

}  // namespace
}  // namespace Velkor::Platform
