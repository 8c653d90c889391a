#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class MediumCardTest : public WidgetFixture {};

// A title that wraps, as the Russian call to play with friends does, keeps its second line, descenders and all, clear
// of the pill at the card's foot.
TEST_F(MediumCardTest, ATitleOfTwoLinesStaysAboveThePill) {
    const Handle<GameObject> card =
        Show(R"({use: templates/home/medium_card, picture: facebook, with: {Title: {text: "Играй с друзьями"}},
                 children: [{use: templates/home/action_pill, key: home_card_connect_facebook_button}]})");
    Step();
    const Handle<TextLabel> title = card->FindChild("Title")->GetComponent<TextLabel>();
    ASSERT_EQ(title->Layout().Lines.size(), 2u);

    // Both in the card's own units.
    const auto onCard = [&](const Handle<RectTransform>& part, float y) {
        return card->GetTransform()->InverseTransformPoint(part->TransformPoint({0, y, 0})).y;
    };
    const Handle<RectTransform> foot = card->FindChild("Foot")->GetTransform();
    EXPECT_GE(onCard(title->GetTransform(), title->Layout().Lines.back().Y), onCard(foot, foot->LocalRect().YMax()));
}

}  // namespace
}  // namespace Velkor::Quillo::View
