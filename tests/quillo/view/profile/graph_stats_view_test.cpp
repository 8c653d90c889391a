/*
 * Checks the line that the profile graph draws through its values. Create places the points on the
 * baseline at even distances, and as time advances they rise to heights scaled by the highest
 * value. A later Create replaces the earlier points.
 */
#include "quillo/view/profile/graph_stats_view.h"

#include "engine/render/lines.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

using Points = std::vector<Vector2>;

class GraphStatsViewTest : public WidgetFixture {
protected:
    Points Line() const { return Graph->GetComponentInChildren<Polyline>()->Points(); }

    const Handle<GraphStatsView> Graph = Show(R"(
        rect: {size: [400, 100]}
        GraphStatsView: {GraphArea: "@self", GraphStatItemViewTemplate: templates/profile/graph_point}
        children: [{name: GraphLine, Polyline: {}}, {name: ItensHolder}]
    )")
                                             ->GetComponent<GraphStatsView>();
};

TEST_F(GraphStatsViewTest, PointsRiseFromTheBaselineUntilTheHighestIsAtTheTop) {
    Graph->Create({10, 40, 20});
    EXPECT_EQ(Line(), (Points{{0, 0}, {200, 0}, {400, 0}}));
    // The highest value, 40, reaches the full height of 100, so 10 rises to 25 and 20 to 50.
    Advance(2);
    EXPECT_EQ(Line(), (Points{{0, 25}, {200, 100}, {400, 50}}));
    EXPECT_EQ(TextOf(Graph, "ValueText"), "10");
}

TEST_F(GraphStatsViewTest, ALoneValueStandsAtTheLeftEdgeAndReplacesTheEarlierOnes) {
    // With a highest value of zero there is nothing to scale by, and the points must stay on the
    // baseline.
    Graph->Create({0, 0});
    Advance(2);
    EXPECT_EQ(Line(), (Points{{0, 0}, {400, 0}}));

    Graph->Create({7});
    Advance(2);
    EXPECT_EQ(Line(), (Points{{0, 100}}));
    EXPECT_EQ(Graph->GetComponentsInChildren<GraphStatItemView>().size(), 1u);
}

}  // namespace
}  // namespace Velkor::Quillo::View
