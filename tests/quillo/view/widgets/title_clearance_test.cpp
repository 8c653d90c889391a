#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class DialogTitleTest : public WidgetFixture {
protected:
    /// The title's lines in a dialog that can be closed, with or without a picture above the title, and with the
    /// margins that a screen may give it.
    std::size_t TitleLines(bool withPicture, const std::string& margins = "") {
        const std::string picture = withPicture ? "picture: mascot_happy, " : "";
        const std::string label = margins.empty() ? "" : ", TextLabel: {Margin: " + margins + "}";
        const Handle<GameObject> dialog =
            Show("{use: templates/kit/dialog, " + picture + "with: {Title: {active: true, text: \"" +
                 std::string(Title) + "\"" + label + "}}}");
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
    EXPECT_EQ(TitleLines(true, "[120, 0, 120, 0]"), 2u) << "the margins a screen gives its title stay";
}

}  // namespace
}  // namespace Velkor::Quillo::View
