/*
 * Sets a score on a bar built from the shipped template, then reads back both the number in the
 * linked label and the state of each slot. The bar writes to a label outside itself, so the
 * fixture shows the two as siblings.
 */
#include "quillo/view/round_result/score_view.h"

#include "base/culture.h"
#include "base/lists.h"
#include "base/scope_guard.h"
#include "quillo/view/widgets/score_points_view.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

using Pontuacao = ScorePointsView::Pontuacao;

class ScoreViewTest : public WidgetFixture {
protected:
    const Handle<GameObject> Side = Show(R"(
        children:
          - {name: Total, text: "0", style: title}
          - {name: ScoreView, use: templates/round_result/score_bar, total: "@Total"}
    )");
    // Members are initialised in the order they are declared, so Side must stand above Bar.
    const Handle<ScoreView> Bar = Side->FindChild("ScoreView")->GetComponent<ScoreView>();
};

TEST_F(ScoreViewTest, AHalfFillsHalfASlotAndShowsAsTheDevicesCultureWritesIt) {
    // The culture is shared state. The guard puts it back even if the body leaves early, so later
    // tests see the invariant one.
    const ScopeGuard restore([] { Culture::SetCurrent(Culture::Invariant()); });
    for (const auto& [culture, shown] : {std::pair{"", "2.5"}, {"en-US", "2.5"}, {"de-DE", "2,5"}, {"ru-RU", "2,5"}}) {
        Culture::SetCurrent(Culture::FromName(culture));
        Bar->SetupScore(2.5f);
        EXPECT_EQ(TextOf(Side, "Total"), shown) << culture;
    }
    const auto slots = Lists::Select(Bar->GetComponentsInChildren<ScorePointsView>(),
                                     [](const Handle<ScorePointsView>& slot) { return slot->LayoutPontuacao(); });
    // 2.5 over five slots gives two full, one half and two empty.
    EXPECT_EQ(slots, (std::vector{Pontuacao::Certo, Pontuacao::Certo, Pontuacao::MeioCerto, Pontuacao::Errado,
                                  Pontuacao::Errado}));
    // A whole score drops its decimals, though the comma culture of the last pass is still set.
    Bar->SetupScore(4);
    EXPECT_EQ(TextOf(Side, "Total"), "4");
}

}  // namespace
}  // namespace Velkor::Quillo::View
