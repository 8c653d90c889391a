/*
 * Exercises the small widgets that other screens share: loading overlay, loading area, object
 * pool, image waiting, badge and counters. The tests build a widget from its template, call it as
 * a screen would, move time on by hand and read back visibility, text or size. Much of what is
 * checked is the state between two calls, such as showing again during a fade or hiding after an
 * error, so the order of calls and the time between them matter.
 */
#include <gmock/gmock.h>

#include "engine/input/pointer.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "quillo/controller/widgets/async_image_load_handler.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/controller/widgets/quillo_pool_controller.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using SharedWidgetsTest = WidgetFixture;

TEST_F(SharedWidgetsTest, TheLoadingOverlayLetsTapsThroughAsItFadesOutAndStaysWhenShownAgain) {
    const auto loading = Instantiate<Tamsel::Engine::LoadingManager>("templates/managers/loading_manager");
    loading->Init(Root->AddComponent<Tamsel::Engine::BackManager>());
    const Handle<GameObject> overlay = loading->FindChild("Overlay");
    // Asks what a tap at the overlay's centre would reach, which can differ from whether the
    // overlay is visible. Nothing being hit counts as not catching.
    const auto catchesTaps = [&] {
        const Handle<GameObject> hit = HitTest(CenterOf(overlay));
        return hit && hit->IsInside(overlay);
    };
    auto key = loading->Show();
    Advance(1);
    EXPECT_TRUE(catchesTaps());
    key->Hide();
    // A tenth of a second falls inside the fade: the overlay is still visible but has already
    // stopped catching taps.
    Advance(0.1);
    EXPECT_TRUE(Shows(loading, "Overlay"));
    EXPECT_FALSE(catchesTaps());
    // Showing again in mid-fade must cancel the pending hide; otherwise the overlay would be gone
    // a second later.
    key = loading->Show();
    Advance(1);
    EXPECT_TRUE(Shows(loading, "Overlay"));
    EXPECT_TRUE(catchesTaps());
    key->Hide();
    Advance(1);
    EXPECT_FALSE(Shows(loading, "Overlay"));
}

TEST_F(SharedWidgetsTest, ALoadingAreaKeepsAnErrorButNotARetry) {
    ServiceResponse<> failure;
    failure.ServiceSupportCode = New<Tamsel::Service::ServiceSupportCode>();
    const auto area = ShowKit<ContainerLoadingController>("loading_area");
    // A retry needs Init first and throws without it.
    EXPECT_THROW(area->ShowRetry(failure, nullptr), InvalidOperationError);
    area->Init(nullptr, Sounds);

    area->Show();
    area->ShowError(failure);
    // Hide leaves the area's error text in place, since the user still has to read it.
    area->Hide();
    EXPECT_TRUE(Shows(area, "ErrorText"));
    EXPECT_FALSE(Shows(area, "RetryButton"));

    bool retried = false;
    area->ShowRetry(failure, [&] { retried = true; });
    Step();
    Tap(area->FindChild("RetryButton"));
    // The tap both runs the callback and turns the area back to loading, and from that state Hide
    // does close it.
    EXPECT_TRUE(retried && Shows(area, "LoadingIcon"));
    area->Hide();
    EXPECT_FALSE(area->IsActiveSelf());
}

TEST_F(SharedWidgetsTest, APoolHandsOutItsEarliestSpareAndTakesBackOnlyItsInitialCopies) {
    const auto pool = New<QuilloPoolController<GameObject>>(Assets::LoadTemplate("templates/kit/tile"), 2, Root);
    // The pool starts with two copies, so the third request is met by an extra one.
    const std::vector copies{pool->GetFromPool(Root), pool->GetFromPool(Root), pool->GetFromPool(Root)};
    copies[2]->SetActive(false);
    copies[1]->SetActive(false);
    // Copies 1 and 2 are both inactive, but only copy 1 belongs to the initial two and goes back
    // under the pool; copy 0 is still active and stays out.
    pool->ReturnInactiveObjectsToPool();
    EXPECT_THAT(Root->FindChild("Pool")->Children(), testing::ElementsAre(copies[1]));
    EXPECT_EQ(pool->GetFromPool(Root), copies[1]);
}

TEST_F(SharedWidgetsTest, ImagesAreReadyOnceEachHasLoadedOrGivenUp) {
    const auto image = ShowKit<Engine::LazyImageController>("lazy_image");
    // The loader answers with an empty response, so this image ends by giving up, which must also
    // count as ready.
    image->Init("a", [] { return TaskFromResult(Engine::LazyImageController::Response()); });
    const Task<> ready = AsyncImageLoadHandler({image}).ImagesReady();
    EXPECT_FALSE(ready.IsCompleted());
    Await(ready);
    // A second handler over an image that has already settled is complete at once, without waiting
    // a frame.
    EXPECT_TRUE(AsyncImageLoadHandler({image}).ImagesReady().IsCompleted());
}

TEST_F(SharedWidgetsTest, ABadgeComesBackAfterItWasHidden) {
    const auto badge = ShowKit<CircleNotificationController>("badge");
    const auto disc = badge->FindChild("Offset");
    badge->Setup(3);
    badge->OnHideNotification();
    Advance(1);
    EXPECT_FALSE(disc->IsActiveSelf());

    badge->OnShowNotification(3);
    Advance(2);
    EXPECT_EQ(TextOf(badge, "NotificationCounter"), "3");
    EXPECT_NEAR(ScreenBounds(disc).Size().x, 44, 0.5);

    badge->OnShowNotification(0);
    Advance(2);
    // Setup after a zero count has to restore full size and opacity within one step, with no time
    // for an animation.
    badge->Setup(5);
    Step();
    EXPECT_NEAR(ScreenBounds(disc).Size().x, 44, 0.5);
    EXPECT_EQ(disc->GetOrAddComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(SharedWidgetsTest, CountersShowTheirAmounts) {
    const auto feedback = ShowKit<FeedbackController>("feedback");
    feedback->ShowFeedback(5);
    // A gain of zero leaves the earlier text alone.
    feedback->ShowFeedback(0);
    EXPECT_EQ(TextOf(feedback, "Label"), "+5");

    const auto card = ShowKit<PrizeCardController>("prize_card");
    card->Setup(Domain::PremioType::Xp, 137);
    Advance(3);
    EXPECT_EQ(TextOf(card, "QuantityText"), "137");
    EXPECT_EQ(card->FindChild("PrizeIcon")->GetComponent<Image>()->GetSprite(), Sprite::Load("xp"));

    const auto tag = ShowKit<RareNumberedTagController>("rare_tag");
    int completions = 0;
    tag->SetupRare(0, Sounds);
    // An unchanged amount still calls the completion, and does so before any time passes. A caller
    // waiting for it would otherwise hang.
    tag->UpdateRare(0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    tag->UpdateRare(4, [&] { ++completions; });
    Advance(2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(TextOf(tag, "Amount"), "4");
    EXPECT_THAT(TakeHeard(), testing::Contains("PalavraRaraScore"));
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
