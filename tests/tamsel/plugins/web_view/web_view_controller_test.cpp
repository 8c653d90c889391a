/*
 * Runs the web view against a small loopback server whose page /a links to page /b, and checks
 * what the player sees or what reaches the browser. The fixture serves on its own thread while the
 * test steps the scene, taps the link and looks for page text. Init has to come before Show, which
 * throws InvalidOperationError otherwise.
 */
#include "tamsel/plugins/web_view/web_view_controller.h"

#include <httplib.h>

#include <thread>

#include "engine/render/camera.h"
#include "support/tamsel/phone_fixture.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using testing::ElementsAre;

class WebViewControllerTest : public Platform::PhoneFixture {
protected:
    WebViewControllerTest() {
        Site_.set_keep_alive_max_count(1);
        Site_.Get("/a", [](const auto&, auto& answer) { answer.set_content("<a href=b>Onward</a>", "text/html"); });
        Site_.Get("/b", [](const auto&, auto& answer) { answer.set_content("<h1>Second</h1>", "text/html"); });
        Url = "http://127.0.0.1:" + std::to_string(Site_.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so Url is complete by then, and the wait
        // below keeps a test from calling or stopping the server before it listens.
        Serving_ = std::thread([this] { Site_.listen_after_bind(); });
        while (!Site_.is_running()) std::this_thread::yield();
    }

    ~WebViewControllerTest() override {
        Site_.stop();
        Serving_.join();
    }

    void Open(WebViewConfiguration configuration) {
        Controller->Init(std::move(configuration));
        Controller->Show();
        Step(3);
    }

    void TapLink() {
        const Rect line = ScreenBounds(Shown("Onward"));
        Press({line.X + 20, line.Center().y});
        Release();
        Step(2);
    }

    std::string Url;
    Handle<WebViewController> Controller =
        Show("{name: Web, rect: {top: 200}, WebViewController: {}}")->GetComponent<WebViewController>();

private:
    httplib::Server Site_;
    std::thread Serving_;
};

TEST_F(WebViewControllerTest, ShowsPagesInsideItsRectangleUntilItIsDestroyed) {
    EXPECT_THROW(Controller->Show(), InvalidOperationError);
    std::vector<int> statuses;
    Open({.Url = Url + "/a",
          .BackButtonEnabled = true,
          .OpenLinksOnExternalBrowser = false,
          .OnPageFinished = [&](int status, const std::string&) { statuses.push_back(status); }});
    EXPECT_LT(ScreenBounds(Shown("Onward")).YMax(), ScreenBounds(Controller).YMax());

    TapLink();
    EXPECT_TRUE(Shown("Second"));
    PressKey(Key::Back);
    EXPECT_TRUE(Shown("Onward"));
    // Going back finishes a page as well: /a, /b and /a again make three.
    EXPECT_THAT(statuses, ElementsAre(200, 200, 200));

    Destroy(Controller);
    Step(2);
    EXPECT_FALSE(Shown("Onward"));
}

TEST_F(WebViewControllerTest, AHiddenPageComesBackAsItWas) {
    Controller->Init({.Url = Url + "/a", .OpenLinksOnExternalBrowser = false});
    Controller->SetHidden(true);
    // Show undoes the hiding above, or TapLink would find no link to press.
    Controller->Show();
    Step(3);
    TapLink();
    Controller->SetHidden(true);
    Step();
    EXPECT_FALSE(Shown("Second"));
    Controller->SetHidden(false);
    Step();
    EXPECT_TRUE(Shown("Second"));
}

TEST_F(WebViewControllerTest, SendsLinksToTheBrowserByDefault) {
    Open({.Url = Url + "/a"});
    TapLink();
    // The relative link b on page /a is resolved to /b before it is handed over.
    EXPECT_THAT(Recorded("url"), ElementsAre(Url + "/b"));
}

TEST_F(WebViewControllerTest, LoadsNothingButWebAddresses) {
    int errors = 0;
    Open({.Url = "file:///etc/passwd", .OnPageErrorReceived = [&] { ++errors; }});
    // A refused address is reported once, and a text takes the place of the page.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Shown("cannot be shown"));
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins
