/*
 * Init shifts the layout and sizes the banner, StartBanner arms a wait, and OnUpdate polls the
 * service until a banner is ready and then shows it. HideBanner and WillDestroy end the wait.
 * NoAdsActivated_ and WillBeDestroyed_ keep a later StartBanner from arming it again.
 */
#include "quillo/controller/home/banner_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/home_extensions.h"
#include "quillo/service/ads/placement_services.h"

namespace Velkor::Quillo::Controller {

namespace {

float ScreenWidthInDp() {
    return HomeExtensions::ConvertPixelsToDp(static_cast<float>(Screen::Current().Width()));
}

}  // namespace

FIELD_TABLE(BannerController, (Component), BannerContent_, HomeContent_, CloseButton_, BannerPixelSize_);

Handle<BannerController> BannerController::Init(const Handle<Canvas>& canvas,
                                                const Handle<HeaderController>& headerController, bool noAdsActivated,
                                                const Ref<Service::IQuilloBaseBannerService>& bannerService) {
    Initialized_ = true;
    // A new Init revives a controller that WillDestroy had shut down.
    WillBeDestroyed_ = false;
    NoAdsActivated_ = noAdsActivated;
    CloseButton_->SetActive(false);
    BannerContent_->SetActive(!noAdsActivated);
    if (noAdsActivated) return this;

    // HideBanner switches this object off, so a repeated Init has to switch it on again.
    SetActive(true);
    BannerService_ = bannerService;
    HeaderController_ = headerController;
    bannerService->SetSize(ScreenWidthInDp());
    const float heightInPixels =
        HomeExtensions::ConvertDpToPixels(bannerService->GetBannerHeightInDp(ScreenWidthInDp()));
    // Offsets are in canvas units: 150 pixels at a scale factor of 3 become 50.
    const float height = heightInPixels / canvas->ScaleFactor();
    // The offset is set, not added to, so a second Init does not push the content down twice.
    HomeContent_->SetOffsetMax({HomeContent_->OffsetMax().x, -height});
    headerController->ChangeHeaderYPosition(-height);
    ChangeBackgroundSize(height);
    return this;
}

void BannerController::SetupNoAdsButton(const Handle<Engine::IAudioManager>& audioManager, Action<> openNoAdsModal) {
    ShouldShowButton_ = true;
    CloseButton_->Init(std::move(openNoAdsModal), audioManager, /*actionAfterSfx=*/true);
}

void BannerController::StartBanner() {
    if (!Initialized_) throw InvalidOperationError("Banner sendo começado sem inicializar controlador");
    if (NoAdsActivated_ || WillBeDestroyed_ || !BannerService_->CanShowOffer()) return;
    AwaitsBanner_ = true;
}

void BannerController::OnUpdate() {
    if (!AwaitsBanner_ || !BannerService_->IsReady()) return;
    // Cleared before the attempt, so one StartBanner leads to one try, even if Show refuses.
    AwaitsBanner_ = false;
    ShowBanner();
}

void BannerController::ShowBanner() {
    if (WillBeDestroyed_ || !BannerService_->Show()) return;
    BannerService_->SetSize(ScreenWidthInDp());
    if (ShouldShowButton_) CloseButton_->SetActive(true);
    OnBannerShowEvent.Invoke(BannerPixelSize_);
}

void BannerController::HideBanner() {
    if (!Initialized_ || NoAdsActivated_) return;
    AwaitsBanner_ = false;
    if (HeaderController_) HeaderController_->ChangeHeaderYPosition(0);
    if (BannerService_) BannerService_->Hide();
    SetActive(false);
}

void BannerController::WillDestroy() {
    // Set as well as hiding, because HideBanner alone would let StartBanner arm the wait again.
    WillBeDestroyed_ = true;
    HideBanner();
}

void BannerController::ChangeBackgroundSize(float height) {
    GetTransform()->SetHeight(height);
}

}  // namespace Velkor::Quillo::Controller
