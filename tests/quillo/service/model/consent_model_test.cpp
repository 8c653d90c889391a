/*
 * Converts a consent answer whose text comes from a second download. The fake downloader hands out
 * a task that stays open until FinishDownload completes it, so a test decides whether the
 * conversion has to wait, succeeds or fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/service/model/settings/consent.h"
#include "support/service/wire_sample.h"

namespace Velkor::Quillo::Service::Model {
namespace {

using namespace testing;

class ConsentModel : public Test {
protected:
    struct Downloader : ITextDownloaderService {
        Task<ServiceResponse<std::string>> GetDataManagementText() override { return Download.GetTask(); }
        Task<ServiceResponse<std::string>> GetConsentText(std::string) override { return Download.GetTask(); }

        TaskCompletionSource<ServiceResponse<std::string>> Download;
    };

    auto Convert(const WireSample& sample) const { return sample.Read<Response::Consent>()->ToDomain(Texts); }
    void FinishDownload(bool ok) const {
        Texts->Download.TrySetResult(ServiceResponse<std::string>(ok, {}, "", nullptr, "We care."));
    }

    const WireSample Sample{"consent"};
    const Ref<Downloader> Texts = New<Downloader>();
};

TEST_F(ConsentModel, WaitsForTheTextOnlyWhenItMustBeShown) {
    // The download is still open here, so this Result proves that a consent not to be shown does
    // not wait for its text.
    EXPECT_EQ(Convert(Sample.With("Show", false)).Result().Data->ConsentText, "");
    const auto shown = Convert(Sample);
    EXPECT_FALSE(shown.IsCompleted());
    FinishDownload(true);
    EXPECT_EQ(shown.Result().Data->ConsentText, "We care.");
}

TEST_F(ConsentModel, FailsWithoutTheTextOrAnAddress) {
    // Finishing the download before converting lets Result be read at once.
    FinishDownload(false);
    const auto result = Convert(Sample).Result();
    EXPECT_FALSE(result.Ok || result.Data);
    EXPECT_THAT(result.SupportCode->Code(), StartsWith("2201-400"));
    // An empty address throws, whereas a failed download comes back as a response with a support
    // code.
    EXPECT_THROW(Convert(Sample.With("PrivacyPolicyUrl", "")).Result(), ArgumentNullError);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model
