#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class DialogTitleTest : public WidgetFixture {
protected:
    /// The title's lines in a dialog that can be closed, with or without a picture above the title.
    std::size_t TitleLines(bool withPicture) {
        const std::string picture = withPicture ? "picture: mascot_happy, " : "";
        const Handle<GameObject> dialog = Show("{use: templates/kit/dialog, " + picture +
                                               "with: {Title: {active: true, text: \"" + std::string(Title) + "\"}}}");
        Step();
        return dialog->FindChild("Title")->GetComponent<TextLabel>()->Layout().Lines.size();
    }

    static constexpr const char* Title = "Change Language?";
};

// Beside the close button the title keeps clear of it and wraps; a picture puts it below the button, where it has the
// dialog's whole width.
TEST_F(DialogTitleTest, KeepsClearOfTheCloseButtonOnlyBesideIt) {
    EXPECT_EQ(TitleLines(false), 2u);
    EXPECT_EQ(TitleLines(true), 1u);
}

}  // namespace
}  // namespace Velkor::Quillo::View
