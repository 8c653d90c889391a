#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class DialogTitleTest : public WidgetFixture {
protected:
    /// A dialog with that title and settings, such as "picture: mascot_happy" or "closable: false", and with the
    /// margins that a screen may give its title.
    Handle<GameObject> ShowDialog(const std::string& settings, const std::string& margins = "") {
        const std::string label = margins.empty() ? "" : ", TextLabel: {Margin: " + margins + "}";
        const Handle<GameObject> dialog =
            Show("{use: templates/kit/dialog, " + settings + ", with: {Title: {active: true, text: \"" +
                 std::string(Title) + "\"" + label + "}}}");
        Step();
        return dialog;
    }

    static std::size_t TitleLines(const Handle<GameObject>& dialog) {
        return dialog->FindChild("Title")->GetComponent<TextLabel>()->Layout().Lines.size();
    }

    static constexpr const char* Title = "Change Language?";
};

// Beside the close button the title keeps clear of it and wraps. A picture puts it below the button, and a dialog may
// have no button at all; there it has the dialog's whole width.
TEST_F(DialogTitleTest, KeepsClearOfTheCloseButtonOnlyBesideIt) {
    EXPECT_EQ(TitleLines(ShowDialog("closable: true")), 2u);
    EXPECT_EQ(TitleLines(ShowDialog("picture: mascot_happy")), 1u);
    EXPECT_EQ(TitleLines(ShowDialog("closable: false")), 1u);
    EXPECT_EQ(TitleLines(ShowDialog("remove: [CloseButton]")), 1u);
    EXPECT_EQ(TitleLines(ShowDialog("picture: mascot_happy", "[120, 0, 120, 0]")), 2u)
        << "the margins a screen gives its title stay";
}

// A dialog whose layout brings its picture in later, as a report's thanks do, gives its title the room back, and takes
// it again when the picture goes.
TEST_F(DialogTitleTest, FollowsThePictureAsItComesAndGoes) {
    const Handle<GameObject> dialog = ShowDialog("closable: true");
    dialog->FindChild("Art")->SetActive(true);
    Step();
    EXPECT_EQ(TitleLines(dialog), 1u);
    dialog->FindChild("Art")->SetActive(false);
    Step();
    EXPECT_EQ(TitleLines(dialog), 2u);
}

// A screen built ahead sets its layout while it is hidden: the title follows once the dialog shows.
TEST_F(DialogTitleTest, FollowsThePictureThatWentWhileHidden) {
    const Handle<GameObject> dialog = ShowDialog("picture: mascot_happy");
    dialog->SetActive(false);
    dialog->FindChild("Art")->SetActive(false);
    dialog->SetActive(true);
    Step();
    EXPECT_EQ(TitleLines(dialog), 2u);
}

}  // namespace
}  // namespace Velkor::Quillo::View
