/*
 * Builds small canvas trees in a fixture, changes them, and compares what the engine then lays
 * out, draws or lets the pointer hit with numbers worked out by hand or with a second way of
 * computing the same thing. The walk tests pair a draw order that carries state over in a
 * KeptDrawOrder with one computed from nothing by ScreenDrawOrder(), which serves as the
 * reference. Their tables of changes are cumulative: each entry acts on the tree that the entries
 * before it left, so neither their order nor the objects they name can be shuffled freely. The
 * later tests check meshes, asset loading, particles and trails on single graphics.
 */
#include "engine/render/canvas.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/canvas_group.h"
#include "engine/render/draw_order.h"
#include "engine/render/image.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/rect_mask.h"
#include "engine/text/text_label.h"
#include "support/engine/canvas_fixture.h"

namespace Velkor {
namespace {

using CanvasTest = CanvasFixture;

// Keeps overwriting the hit instead of returning at the first match, because the list runs in
// drawing order and the last graphic that contains the point is the one on top. Where no graphic
// stops the pointer there, the handle stays empty, which the tests read as false.
Handle<Graphic> HitAt(Vector2 point) {
    Handle<Graphic> hit;
    for (const DrawnGraphic& graphic : ScreenDrawOrder()) {
        if (graphic.StopsPointer() && graphic.Contains(point)) hit = graphic.Source;
    }
    return hit;
}

// The expected numbers follow from a scale of 2: a screen of 400 by 1000 pixels leaves the root
// 200 by 500 units, and the image's corner at (10, 20) lands on pixel (20, 40). The camera stands
// off centre at (3, 1) to show that none of this depends on where it is.
TEST_F(CanvasTest, KeepsTheReferenceSizeVisibleWhateverTheScreenOrCamera) {
    const Handle<Image> image = Add<Image>({10, 20, 30, 40});
    GameObject::Create("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({3, 1, -10});
    Screen::Current().SetSize({400, 1000});

    EXPECT_EQ(Root->GetComponent<Canvas>()->ScaleFactor(), 2);
    EXPECT_EQ(Root->GetTransform()->Size(), Vector2(200, 500));
    EXPECT_EQ(glm::round(ScreenBounds(image).Min()), Vector2(20, 40));
    // Local points are measured from the image's centre: pixel (80, 120) is (40, 60) in canvas
    // units, less the corner (10, 20) gives (30, 40), less half the size (15, 20) gives (15, 20).
    // Both sides are rounded because the way through the camera is in floats.
    EXPECT_EQ(glm::round(ScreenToLocal(image, {80, 120})), Vector2(15, 20));
}

// Takes a state that a frame produced and fits the canvas once more by hand: if the frame had
// missed a change, the explicit Fit() would move something and the two states would differ. So the
// test needs no expected positions for the canvases.
TEST_F(CanvasTest, ACanvasIsFittedAgainInTheFrameAfterWhatItGoesByMoves) {
    const Handle<GameObject> rig = GameObject::Create("Rig");
    const Handle<Camera> camera = GameObject::Create("Camera", rig)->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    const Handle<Camera> spare = GameObject::Create("Spare")->AddComponent<Camera>();
    spare->GetTransform()->SetPosition({4, 2, -10});
    const Handle<Camera> offscreen = GameObject::Create("Offscreen")->AddComponent<Camera>();
    offscreen->SetTargetSize(100, 50);
    const Handle<GameObject> holder = GameObject::Create("Holder");
    const Handle<Canvas> popup = GameObject::Create("Popup", holder)->AddComponent<Canvas>();
    const Handle<Canvas> mirror = GameObject::Create("Mirror")->AddComponent<Canvas>();
    mirror->SetWorldCamera(offscreen);
    const Handle<Canvas> inner = Add<Canvas>({10, 10, 50, 50});
    const Handle<GameObject> drawer = GameObject::Create("Drawer");
    // One canvas for each thing that fitting may go by: the root and the popup use the main
    // camera, the popup also has a holder that moves, the mirror has a camera of its own, and the
    // inner one starts nested under the root.
    const Handle<Canvas> canvases[] = {Root->GetComponent<Canvas>(), popup, mirror, inner};
    Step();

    const std::pair<std::string, std::function<void()>> changes[] = {
        {"the main camera moves", [&] { camera->GetTransform()->SetPosition({1, 2, -10}); }},
        {"what holds the main camera moves", [&] { rig->GetTransform()->SetPosition({-3, 0, 0}); }},
        {"what holds a canvas moves", [&] { holder->GetTransform()->SetPosition({0, 5, 0}); }},
        {"what holds a canvas grows", [&] { holder->GetTransform()->SetLocalScale(2); }},
        {"a canvas is moved from outside", [&] { popup->GetTransform()->SetPosition({7, 7, 7}); }},
        {"the camera that a canvas draws through moves", [&] { offscreen->GetTransform()->SetPosition({2, 0, -10}); }},
        {"and moves again while switched off",
         [&] {
             offscreen->SetEnabled(false);
             offscreen->GetTransform()->SetPosition({3, 0, -10});
         }},
        {"the camera that a canvas draws through goes", [&] { offscreen->DestroyObjectNow(); }},
        {"a nested canvas is taken out from under its root", [&] { inner->GetObject()->SetParent(drawer); }},
        {"and is moved from outside after a frame", [&] { inner->GetTransform()->SetPosition({1, 1, 1}); }},
        {"and is put back under a root", [&] { inner->GetObject()->SetParent(Root); }},
        {"the main camera goes, and another takes its place", [&] { camera->SetEnabled(false); }},
    };
    for (const auto& [change, make] : changes) {
        // What fitting changed is looked at again in the frame after it.
        Step();
        make();
        Step();
        for (const Handle<Canvas>& canvas : canvases) {
            // The state must be read before Fit(), which writes to the same transform.
            const RectTransform::State fitted = canvas->GetTransform()->GetState();
            canvas->Fit();
            EXPECT_TRUE(canvas->GetTransform()->GetState() == fitted) << change << ": " << canvas->GetObject()->Name();
        }
    }
}

// The card is 100 units wide under a mask of 50, so (25, 25) hits it and (75, 75) does not. That
// second point later tells whether the card has left its mask.
TEST_F(CanvasTest, ALiftedCanvasRisesAboveLaterGraphicsAndOutOfItsMask) {
    const Handle<RectMask> mask = Add<RectMask>({0, 0, 50, 50});
    const Handle<Image> card = Add<Image>({0, 0, 100, 100}, mask);
    EXPECT_EQ(HitAt({25, 25}), card);
    EXPECT_FALSE(HitAt({75, 75}));

    const Handle<Image> scrim = Add<Image>({0, 0, 200, 200});
    const Handle<Canvas> layer = card->AddComponent<Canvas>();
    layer->SetSortingOrder(4);
    // A sorting order of 4 has no effect while the canvas does not override sorting: the scrim,
    // added later, still covers the card.
    EXPECT_EQ(HitAt({25, 25}), scrim);
    layer->SetOverrideSorting(true);
    EXPECT_EQ(HitAt({75, 75}), card);
    // Switching the canvas off must undo both effects at once, the rise above the scrim and the
    // escape from the mask.
    layer->SetEnabled(false);
    EXPECT_EQ(HitAt({75, 75}), scrim);
}

// In canvas units the row covers x 0 to 200 and y 50 to 150, the inner mask x 50 to 150 and y 75
// to 125, and the outer one x 0 to 180. Each point is chosen to fail for one reason, so that the
// four answers show which edges are in force.
TEST_F(CanvasTest, AMaskThatClipsOneAxisLetsItsChildrenOutOnTheOtherAsFarAsTheMasksAbove) {
    const Handle<RectMask> outer = Add<RectMask>({0, 0, 180, 200});
    const Handle<RectMask> mask = Add<RectMask>({50, 75, 100, 50}, outer);
    const Handle<Image> row = Add<Image>({-50, -25, 200, 100}, mask);
    const auto hits = [&](const std::vector<Vector2>& points) {
        std::vector<bool> hit;
        for (const Vector2& point : points) hit.push_back(HitAt(point) == row);
        return hit;
    };
    // In order: inside everything, left of the inner mask only, beyond the right edge of both
    // masks, and outside the inner mask's height only. The third stays false throughout, since x
    // 190 lies past the outer mask's 180 whatever the inner one clips.
    const std::vector<Vector2> points{{100, 100}, {25, 100}, {190, 100}, {100, 60}};
    EXPECT_EQ(hits(points), (std::vector<bool>{true, false, false, false}));
    mask->SetClips(Axes::Height);
    EXPECT_EQ(hits(points), (std::vector<bool>{true, true, false, false}));
    mask->SetClips(Axes::Width);
    EXPECT_EQ(hits(points), (std::vector<bool>{true, false, false, true}));
    mask->SetClips(Axes::None);
    EXPECT_EQ(hits(points), (std::vector<bool>{true, true, false, true}));
}

// The image sits on the inner group's own object, so both groups apply to it. Opacities multiply,
// 0.5 × 0.5 = 0.25, exact in floats, while blocking and interaction are lost as soon as one group
// in the chain refuses them.
TEST_F(CanvasTest, GroupsAddUpUnlessOneIgnoresItsParents) {
    const Handle<CanvasGroup> outer = Add<CanvasGroup>({0, 0, 100, 100});
    const Handle<CanvasGroup> inner = Add<CanvasGroup>({0, 0, 100, 100}, outer);
    const Handle<Image> image = inner->AddComponent<Image>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    outer->SetBlocksRaycasts(false);
    outer->SetInteractable(false);
    EXPECT_EQ(ScreenDrawOrder().at(0).Where.Opacity, 0.25f);
    EXPECT_FALSE(HitAt({5, 5}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(image));

    // Cuts the chain above the inner group: its own 0.5 is left, and the outer group's two
    // refusals no longer reach the image.
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(ScreenDrawOrder().at(0).Where.Opacity, 0.5f);
    EXPECT_EQ(HitAt({5, 5}), image);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(image));
}

// Correctness is checked by equality with a fresh walk, and economy by ObjectsWalked(). Both are
// needed: a walk that kept nothing would pass the first check, and one that kept too much would
// pass the second.
TEST_F(CanvasTest, AWalkThatKeepsWhatHasNotChangedFindsWhatTheWholeTreeWalkedAgainFinds) {
    // Two panels of tiles, one masked and faded, a lifted card, and a second root canvas under an object that is none.
    const Handle<GameObject> faded = Place({0, 0, 100, 200});
    const Handle<CanvasGroup> group = faded->AddComponent<CanvasGroup>();
    const Handle<RectMask> mask = Add<RectMask>({10, 10, 80, 80}, faded);
    std::vector<Handle<Image>> tiles;
    // Tiles 0 to 3 lie under the mask and 4 to 7 under the plain panel, with 8 on the popup's
    // scrim. The changes below pick tiles by these indices, and later additions go to the end so
    // that the indices hold. Tile 3 spans 60 to 90 in a mask 80 wide, so one tile is cut by it.
    for (int i = 0; i < 4; ++i) tiles.push_back(Add<Image>({i * 20.f, 0, 30, 30}, mask));
    const Handle<GameObject> plain = Place({100, 0, 100, 200});
    for (int i = 0; i < 4; ++i) tiles.push_back(Add<Image>({0, i * 20.f, 30, 30}, plain));
    const Handle<Canvas> card = tiles[1]->AddComponent<Canvas>();
    const Handle<Image> cardFace = Add<Image>({0, 0, 10, 10}, card);
    const Handle<GameObject> holder = GameObject::Create("Holder");
    const Handle<GameObject> popup = GameObject::Create("Popup", holder);
    popup->AddComponent<Canvas>()->SetSortingOrder(2);
    popup->AddComponent<CanvasScaler>()->SetReferenceResolution(Size);
    const Handle<Image> scrim = Add<Image>({0, 0, 200, 200}, popup);
    tiles.push_back(Add<Image>({0, 0, 50, 50}, scrim));

    KeptDrawOrder kept;
    // Canvases are fitted first, since both walks read their transforms, and a change to the
    // screen or a holder would otherwise reach the walk with an old fit.
    const auto same = [&](const std::string& change) {
        Canvas::FitAll();
        EXPECT_EQ(ScreenDrawOrder(kept), ScreenDrawOrder()) << change;
    };
    same("the first walk");
    const int walkedWhole = kept.ObjectsWalked();
    same("nothing");
    EXPECT_EQ(kept.ObjectsWalked(), 0) << "nothing is entered again, root canvases included";

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a tile moves", [&] { tiles[5]->GetTransform()->SetPosition({140, 50, 0}); }},
        {"a panel moves", [&] { plain->GetTransform()->SetPosition({120, 80, 0}); }},
        {"a tile turns and then its panel moves",
         [&] {
             // The tile's turn and its panel's move fall into one walk, so the walk has to take in
             // a change at a child and one at its ancestor together.
             tiles[0]->GetTransform()->SetEulerAngles({0, 0, 30});
             faded->GetTransform()->SetPosition({60, 90, 0});
         }},
        {"the group fades", [&] { group->SetAlpha(0.5f); }},
        {"the group lets the pointer through", [&] { group->SetBlocksRaycasts(false); }},
        {"the mask narrows", [&] { mask->SetPadding({5, 5, 5, 5}); }},
        {"the mask rounds", [&] { mask->SetCornerRadii(Vector4(4)); }},
        {"a tile goes first", [&] { tiles[2]->SetAsFirstSibling(); }},
        {"a tile comes", [&] { tiles.push_back(Add<Image>({5, 5, 10, 10}, mask)); }},
        {"a tile goes", [&] { tiles[3]->DestroyObjectNow(); }},
        {"in one walk a tile goes, another comes after it and one before it moves",
         [&] {
             // Tile 2 was made the first sibling by an earlier entry, so removing it shifts the
             // ones that stay, while the addition at the end restores the count. A walk that
             // compared only the number of children would see no difference.
             tiles[2]->DestroyObjectNow();
             tiles.push_back(Add<Image>({15, 15, 10, 10}, mask));
             tiles[0]->GetTransform()->SetPosition({20, 30, 0});
         }},
        {"a tile moves to the other panel", [&] { tiles[4]->SetParent(mask); }},
        {"a panel hides", [&] { plain->SetActive(false); }},
        {"the panel shows again", [&] { plain->SetActive(true); }},
        {"a tile is switched off", [&] { tiles[6]->SetEnabled(false); }},
        {"a tile is no longer masked", [&] { tiles[0]->SetMaskable(false); }},
        {"the card rises above the rest", [&] { card->SetOverrideSorting(true); }},
        {"the card's order changes", [&] { card->SetSortingOrder(5); }},
        {"a canvas rises before the popup", [&] { tiles[7]->AddComponent<Canvas>()->SetOverrideSorting(true); }},
        {"the popup's order changes", [&] { popup->GetComponent<Canvas>()->SetSortingOrder(-1); }},
        {"the popup's holder moves", [&] { holder->GetTransform()->SetPosition({0, 40, 0}); }},
        {"the screen grows", [&] { Screen::Current().SetSize({300, 400}); }},
        {"a group comes on a tile", [&] { tiles[5]->AddComponent<CanvasGroup>()->SetAlpha(0.2f); }},
        {"a panel is destroyed", [&] { faded->DestroyObjectNow(); }},
    };
    // The repeat after each change checks what the walk stored, not just what it returned: a wrong
    // record kept from the changed frame shows in the frame that relies on it.
    for (const auto& [change, make] : changes) {
        make();
        same(change);
        same(change + ", then nothing");
    }
    tiles[5]->GetTransform()->SetPosition({150, 60, 0});
    same("a tile moves once more");
    // The bound is half of the objects that the first walk entered, so moving one tile may not
    // cost a walk through most of the tree.
    EXPECT_LT(kept.ObjectsWalked(), walkedWhole / 2);
}

// Every change is followed by a quiet frame and then by a move of cell (4, 4), which stays alive
// in its row through the whole table. That last step shows that what was kept around the change
// can still be updated.
TEST_F(CanvasTest, AWalkGoesIntoTheChildrenThatChangedAmongManyThatStayAndFindsWhatTheWholeWalkFinds) {
    // Rows of cells, each cell an image over a label's image, so that changes lie deep under parents that stay.
    const Handle<GameObject> list = Place({0, 0, 200, 200});
    std::vector<Handle<GameObject>> rows;
    std::vector<Handle<Image>> cells;
    for (int row = 0; row < 6; ++row) {
        rows.push_back(Place({0, row * 30.f, 200, 30}, list));
        for (int column = 0; column < 6; ++column) {
            cells.push_back(Add<Image>({column * 30.f, 0, 25, 25}, rows.back()));
            Add<Image>({2, 2, 10, 10}, cells.back());
        }
    }
    // Hidden before the first walk, so the walks have no graphic on record for it when a later
    // change shows it.
    const Handle<Image> hidden = Add<Image>({0, 0, 5, 5}, rows[2]);
    hidden->SetActive(false);
    // Finds a cell by where it was made, not where it lies now: cell(1, 1) is index 7 even after
    // it has moved to row 4.
    const auto cell = [&](int row, int column) { return cells[static_cast<std::size_t>(row * 6 + column)]; };
    const auto moveBy = [](const Handle<Image>& image, float x) {
        // The step of 1 in y is added to whatever x is given, and positions are added to rather
        // than set, so that repeated calls on one cell are each a real change.
        image->GetTransform()->SetPosition(image->GetTransform()->Position() + Vector3(x, 1, 0));
    };

    // One walk into the list that the last one left, as the renderer's, and another that keeps a list of its own in
    // every other frame, so that each finds the places left by the other and changes that reached it twice.
    KeptDrawOrder kept;
    KeptDrawOrder other;
    std::vector<DrawnGraphic> into;
    DrawOrderChanges changes;
    int frame = 0;
    const auto same = [&](const std::string& change) {
        Canvas::FitAll();
        ScreenDrawOrder(kept, into, changes);
        const std::vector<DrawnGraphic> whole = ScreenDrawOrder();
        EXPECT_EQ(into, whole) << change;
        // The other walk runs on even frames. Two calls come before the table and three for each
        // entry, so the first entry takes frames 3 to 5 and the second 6 to 8: the other walk sees
        // the first in its quiet frame, and the second both at once and after the extra move. It
        // therefore meets changes gathered over two frames.
        if (++frame % 2 == 0) EXPECT_EQ(ScreenDrawOrder(other), whole) << change << ", by the other walk";
    };
    same("the first walk");
    same("nothing");

    const std::vector<std::pair<std::string, std::function<void()>>> table = {
        {"a label deep under rows that stay moves",
         [&] { moveBy(cell(3, 4)->GetTransform()->Child(0)->GetComponent<Image>(), 3); }},
        {"a label leaves its cell for the cell's row",
         [&] { cell(3, 2)->GetTransform()->Child(0)->SetParent(rows[3]); }},
        {"one in each of two rows moves",
         [&] {
             moveBy(cell(1, 0), 2);
             moveBy(cell(4, 5), -2);
         }},
        {"three in one row move",
         [&] {
             moveBy(cell(2, 1), 1);
             moveBy(cell(2, 3), 1);
             moveBy(cell(2, 5), 1);
         }},
        {"more in one row move than it lists",
         [&] {
             // All six cells of the row move, against at most three in the entries before, so that
             // the walk is also tried where more children changed than it notes one by one.
             for (int column = 0; column < 6; ++column) moveBy(cell(5, column), 1);
         }},
        {"one hides", [&] { cell(0, 2)->SetActive(false); }},
        {"it shows again as a sibling moves",
         [&] {
             cell(0, 2)->SetActive(true);
             moveBy(cell(0, 3), 1);
         }},
        {"one hidden since the first walk shows as a sibling moves",
         [&] {
             hidden->SetActive(true);
             moveBy(cell(2, 0), 1);
         }},
        {"one is switched off", [&] { cell(3, 3)->SetEnabled(false); }},
        {"one goes to another row as one there moves",
         [&] {
             // The cell leaves one row and joins another in which a sibling moves, so the walk has
             // to drop it in the first and find it in the second within the same frame.
             cell(1, 1)->SetParent(rows[4]);
             moveBy(cell(4, 2), 1);
         }},
        {"one is destroyed as its sibling moves",
         [&] {
             cell(1, 2)->DestroyObjectNow();
             moveBy(cell(1, 3), 1);
         }},
        {"one goes first as its sibling moves",
         [&] {
             cell(3, 5)->SetAsFirstSibling();
             moveBy(cell(3, 1), 1);
         }},
        {"one comes as its sibling moves",
         [&] {
             Add<Image>({1, 1, 5, 5}, rows[0]);
             moveBy(cell(0, 4), 1);
         }},
        {"a row moves as one in another moves",
         [&] { rows[5]->GetTransform()->SetPosition({5, 160, 0}), moveBy(cell(0, 0), 1); }},
        {"a row goes first", [&] { rows[4]->SetAsFirstSibling(); }},
        {"a cell lifts above the rest as another moves",
         [&] {
             // From here on the list's order differs from the tree's, since the lifted cell sorts
             // apart from its row.
             cell(2, 2)->AddComponent<Canvas>()->SetOverrideSorting(true);
             moveBy(cell(2, 4), 1);
         }},
    };
    for (const auto& [change, make] : table) {
        make();
        same(change);
        same(change + ", then nothing");
        moveBy(cell(4, 4), 1);
        same(change + ", then one that stayed moves");
    }
}

TEST_F(CanvasTest, AWalkFindsWhatComponentsThatComeAndGoDraw) {
    // The walks pass by an object whose components draw nothing, which they know from having looked before.
    const Handle<GameObject> panel = Place({0, 0, 100, 100});
    const Handle<Image> top = Add<Image>({0, 0, 100, 20}, panel);
    const Handle<Image> bottom = Add<Image>({0, 80, 100, 20}, panel);
    KeptDrawOrder kept;
    // Walks twice with the same kept state: the first result gives the sources, and the second,
    // taken with nothing changed in between, must equal a fresh walk.
    const auto drawn = [&] {
        std::vector<const Graphic*> sources;
        for (const DrawnGraphic& graphic : ScreenDrawOrder(kept)) sources.push_back(graphic.Source);
        EXPECT_EQ(ScreenDrawOrder(kept), ScreenDrawOrder());
        return sources;
    };
    EXPECT_EQ(drawn().size(), 2u);

    const Handle<Image> back = panel->AddComponent<Image>();
    // A graphic on the panel itself is drawn before the panel's children, so it must come first in
    // the list.
    EXPECT_EQ(drawn().front(), back.Get()) << "an image comes on the panel";
    back->RemoveNow();
    EXPECT_EQ(drawn().size(), 2u) << "the image goes";
    // Copied by value before the mask is added, because the next walk may rewrite the list it is
    // read from. The last graphic is the bottom image, which lies inside the panel, so the mask
    // changes its clip without removing it.
    const Vector4 unmasked = ScreenDrawOrder(kept).back().Where.Clip.Bounds;
    panel->AddComponent<RectMask>();
    drawn();
    EXPECT_NE(ScreenDrawOrder(kept).back().Where.Clip.Bounds, unmasked) << "a mask comes";

    // The walks pass by a hidden object to the ones after it.
    top->SetActive(false);
    EXPECT_EQ(drawn(), std::vector<const Graphic*>{bottom.Get()}) << "the first image hides";
    top->SetActive(true);
    EXPECT_EQ(drawn(), (std::vector<const Graphic*>{top.Get(), bottom.Get()})) << "it shows again";
}

// Layers before the kept subtree come and go while the subtree itself stays untouched, so the
// numbers of its own layers must shift without it being walked. Counting those in front, the table
// goes from 2 to 1, 0, 2, 1, then 3, and stays at 3 for the last move.
TEST_F(CanvasTest, AWalkThatKeepsASubtreeNumbersItsLayersAfterThoseBeforeItAsTheyComeAndGo) {
    std::vector<Handle<Canvas>> before;
    for (const float x : {0.f, 20.f}) before.push_back(Add<Image>({x, 0, 20, 20})->AddComponent<Canvas>());
    for (const Handle<Canvas>& canvas : before) canvas->SetOverrideSorting(true);
    // Kept whole by the walks below, with two layers of its own inside it, which must stay in their order.
    const Handle<GameObject> kept = Place({0, 50, 100, 100});
    Add<Image>({0, 0, 50, 50}, kept);
    for (const float x : {0.f, 50.f})
        Add<Image>({x, 50, 50, 50}, kept)->AddComponent<Canvas>()->SetOverrideSorting(true);
    // A layer after it, numbered on from where the walk before left the subtree's own to end.
    Add<Image>({150, 0, 20, 20})->AddComponent<Canvas>()->SetOverrideSorting(true);

    KeptDrawOrder walk;
    ScreenDrawOrder(walk);
    const int walkedWhole = walk.ObjectsWalked();
    // Each walk keeps the subtree from the one before, so a count that one of them left wrong misleads the next.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"a layer before it goes", [&] { before[0]->SetOverrideSorting(false); }},
        {"the other goes too", [&] { before[1]->SetOverrideSorting(false); }},
        {"both come back",
         [&] {
             for (const Handle<Canvas>& canvas : before) canvas->SetOverrideSorting(true);
         }},
        {"one goes again", [&] { before[1]->SetOverrideSorting(false); }},
        // More layers before it than the first walk found, and then a walk that keeps it where it lies.
        {"two come that it never followed",
         [&] {
             for (const float x : {40.f, 60.f}) {
                 const Handle<Image> image = Add<Image>({x, 0, 20, 20});
                 image->AddComponent<Canvas>()->SetOverrideSorting(true);
                 // A new object is added at the end, behind the kept subtree. Only as a first
                 // sibling does its layer come before it and push its numbers on.
                 image->SetAsFirstSibling();
             }
         }},
        {"a layer before it moves", [&] { before[0]->GetTransform()->SetPosition({5, 0, 0}); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(ScreenDrawOrder(walk), ScreenDrawOrder()) << change;
        // Equality alone would also hold if the subtree were walked anew each time; fewer objects
        // than in the first walk show that part of the tree was kept.
        EXPECT_LT(walk.ObjectsWalked(), walkedWhole) << change;
    }
}

// Checks the report of changes as an undo record: putting what Before holds back at the Places
// must give the previous list exactly. A place left out, a wrong old value or a place named
// without need each fail one of the checks.
TEST_F(CanvasTest, AWalkIntoTheListThatTheLastLeftWritesOnlyThePlacesThatChangedAndTellsWhatTheyHeld) {
    // A deep panel, a lifted card that sorts after the rest, so that the order is not that of the walk, and tiles.
    const Handle<GameObject> outer = Place({0, 0, 200, 200});
    const Handle<GameObject> inner = Place({10, 10, 150, 150}, outer);
    const Handle<Image> deep = Add<Image>({0, 0, 20, 20}, Place({5, 5, 100, 100}, inner));
    const Handle<Image> card = Add<Image>({50, 50, 40, 40}, outer);
    card->AddComponent<Canvas>()->SetOverrideSorting(true);
    card->GetComponent<Canvas>()->SetSortingOrder(3);
    std::vector<Handle<Image>> tiles;
    for (int i = 0; i < 4; ++i) tiles.push_back(Add<Image>({i * 30.f, 100, 20, 20}, inner));
    const Handle<GameObject> other = Place({0, 150, 100, 50});

    KeptDrawOrder kept;
    std::vector<DrawnGraphic> into;
    DrawOrderChanges changes;
    // The places named are those that differ, and the list before is the list after with what they held put back.
    const auto walk = [&](const std::string& change, std::optional<bool> knowsPlaces) {
        Canvas::FitAll();
        // A copy is needed, as the walk writes into the very vector that holds the last result.
        const std::vector<DrawnGraphic> before = into;
        ScreenDrawOrder(kept, into, changes);
        EXPECT_EQ(into, ScreenDrawOrder()) << change;
        if (knowsPlaces) EXPECT_EQ(changes.KnowsPlaces, *knowsPlaces) << change;
        // Without places, Before must hold the whole previous list, so that a reader of the
        // changes still learns what was there. After the first walk that is an empty list.
        if (!changes.KnowsPlaces) {
            EXPECT_EQ(changes.Before, before) << change;
            return;
        }
        // An assertion that stops the lambda, because the loop below reads both vectors with one
        // index.
        ASSERT_EQ(changes.Places.size(), changes.Before.size()) << change;
        EXPECT_TRUE(std::ranges::is_sorted(changes.Places)) << change;
        std::vector<DrawnGraphic> restored = into;
        for (std::size_t i = 0; i < changes.Places.size(); ++i) {
            EXPECT_NE(into[changes.Places[i]], changes.Before[i]) << change;
            restored[changes.Places[i]] = changes.Before[i];
        }
        EXPECT_EQ(restored, before) << change;
    };
    walk("the first walk", false);
    walk("nothing", true);
    EXPECT_TRUE(changes.Places.empty());

    // Whether the walk knows the places: where the list grows or shrinks, or its sorting changes, it cannot.
    const std::vector<std::tuple<std::string, std::function<void()>, std::optional<bool>>> table = {
        {"one deep under panels that stay moves", [&] { deep->GetTransform()->SetPosition({30, 40, 0}); }, true},
        {"a panel moves, and all under it", [&] { inner->GetTransform()->SetPosition({0, 20, 0}); }, true},
        {"the lifted card moves", [&] { card->GetTransform()->SetPosition({60, 40, 0}); }, true},
        {"a tile hides", [&] { tiles[1]->SetActive(false); }, false},
        {"the tile shows again", [&] { tiles[1]->SetActive(true); }, false},
        {"a tile is switched off", [&] { tiles[2]->SetEnabled(false); }, false},
        {"a tile goes to another panel", [&] { tiles[0]->SetParent(other); }, std::nullopt},
        {"a tile is destroyed", [&] { tiles[3]->DestroyObjectNow(); }, false},
        {"the card's order changes", [&] { card->GetComponent<Canvas>()->SetSortingOrder(-1); }, false},
        {"two move in one walk",
         [&] {
             // The walk meets the deep image before the card, but the card's order was just set to
             // -1, so the walk's sequence need not be the list's. The places must still come out
             // ascending.
             deep->GetTransform()->SetPosition({0, 0, 0});
             card->GetTransform()->SetPosition({20, 20, 0});
         },
         true},
    };
    for (const auto& [change, make, knowsPlaces] : table) {
        make();
        walk(change, knowsPlaces);
        walk(change + ", then nothing", true);
        EXPECT_TRUE(changes.Places.empty()) << change;
    }

    // An equal copy in another vector: that its contents match the last result is not enough for
    // the walk to update it place by place.
    std::vector<DrawnGraphic> moved = into;
    ScreenDrawOrder(kept, moved, changes);
    EXPECT_FALSE(changes.KnowsPlaces) << "a list other than the one that the last walk filled is written anew";
}

// The canvas in the world does not follow its camera, so a change to that camera alters what is
// seen without touching any object under the canvas. A walk that looked only for changed objects
// would wrongly keep the old result.
TEST_F(CanvasTest, AWalkTakesWhatHoldsARootCanvasFromTheWalkBeforeOnlyWhileItsViewAndCameraAreAsTheyWere) {
    // A canvas that stays where it is put, seen through a camera of its own that moves without it.
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    const Handle<GameObject> holder = GameObject::Create("Holder");
    const Handle<Canvas> world = GameObject::Create("World", holder)->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    world->SetWorldCamera(GameObject::Create("Side")->AddComponent<Camera>());
    // At this scale the image, 40 units wide, measures 2 in the world.
    world->GetTransform()->SetLocalScale(0.05f);
    Add<Image>({0, 0, 40, 40}, world);

    KeptDrawOrder walk;
    ScreenDrawOrder(walk);
    EXPECT_EQ(ScreenDrawOrder(walk), ScreenDrawOrder());
    EXPECT_EQ(walk.ObjectsWalked(), 0);
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        // Before it in the walk, so that the canvases that the next walks look at for it lie one further on.
        {"a root canvas comes before it",
         [&] {
             // This canvas draws nothing, so the list stays the same and only the place of the
             // other among the root canvases shifts by one.
             const Handle<GameObject> before = GameObject::Create("Before");
             before->AddComponent<Canvas>();
             before->SetAsFirstSibling();
         }},
        {"its camera moves", [&] { world->WorldCamera()->GetTransform()->SetPosition({2, 1, -10}); }},
        {"its camera zooms", [&] { world->WorldCamera()->SetOrthographicSize(8); }},
        {"the screen grows", [&] { Screen::Current().SetSize({300, 400}); }},
        {"its camera draws into a texture", [&] { world->WorldCamera()->SetTargetSize(100, 50); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(ScreenDrawOrder(walk), ScreenDrawOrder()) << change;
        // Tells that the change itself was noticed, which equality would not show where the drawn
        // result happens to be unchanged.
        EXPECT_GT(walk.ObjectsWalked(), 0) << change;
        EXPECT_EQ(ScreenDrawOrder(walk), ScreenDrawOrder()) << change << ", then nothing";
    }
}

// Vertices come four to a quad: nine pieces of a sliced image make 36, and eight without the
// centre make 32.
TEST_F(CanvasTest, ImagesSliceTileAndFill) {
    const Handle<Image> image = Add<Image>({0, 0, 100, 100});
    image->SetSprite(Sprite::Load("rounded"));
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(image->GetMesh().VertexCount(), 36);
    image->SetFillCenter(false);
    EXPECT_EQ(image->GetMesh().VertexCount(), 32);
    // Left and right borders of 10 each need 20 where there are 12, so both shrink by 12/20 to 6.
    // The other pair needs 2 of 12 and stays as it is.
    EXPECT_EQ(FitBorders({10, 1, 10, 1}, {12, 12}), Vector4(6, 1, 6, 1));

    image->SetSprite(Sprite::Load("coin"));
    image->SetType(ImageType::Tiled);
    // At a width of 250 the tiling takes two and a half tiles of 100: three quads, 12 vertices,
    // the last cut at half of its texture, hence the 0.5.
    image->GetTransform()->SetWidth(250);
    EXPECT_EQ(image->GetMesh().VertexCount(), 12);
    EXPECT_FLOAT_EQ(image->GetMesh().Vertices.back().Uv0.x, 0.5f);

    image->SetType(ImageType::Filled);
    image->SetPreserveAspect(true);
    image->SetFillOrigin(FillOrigin::Right);
    image->SetFillAmount(0.25f);
    // Keeping the aspect leaves a square of 100 centred in the 250 of width, from -50 to 50. A
    // quarter filled from the right is 25 wide and starts at 25.
    EXPECT_EQ(image->GetMesh().Bounds(), (Rect{25, -50, 25, 100}));
    // Painting culls by the bounds kept with the mesh, which must follow every new mesh.
    EXPECT_EQ(image->MeshBounds(), (Rect{25, -50, 25, 100}));
    image->SetFillAmount(1);
    const Rect whole = image->GetMesh().Bounds();
    EXPECT_EQ(whole.Width, 100);
    EXPECT_EQ(image->MeshBounds(), whole);

    // A negative size gives an empty mesh, and the kept bounds must become empty with it instead
    // of staying at those of the last one.
    image->GetTransform()->SetWidth(-30);
    EXPECT_EQ(image->GetMesh().VertexCount(), 0);
    EXPECT_EQ(image->MeshBounds(), Rect{});
}

// Covers the short forms that assets may use: the scrim counts as a graphic with just a colour, a
// material is given by name, and a single number stands for a range. Four children give four
// graphics.
TEST_F(CanvasTest, GraphicsAreAuthoredInAssets) {
    WriteAsset("materials/dusk", "{Shader: UI/Gradient, _From: FF0000, _Direction: [1, 0, 0, 0]}");
    const Handle<GameObject> root = Spawn(R"(
children:
  - {name: Panel, color: 00FF00, Image: {Material: dusk}}
  - {name: Title, color: 0000FF, text: Hi, TextLabel: {FontStyle: [Italic, UpperCase], Material: none}}
  - {name: Scrim, color: black}
  - {name: Confetti, color: white 50%, ParticleSystem: {Lifetime: 2, StartColor: [FF0000, 0000FF]}}
)",
                                          Root);
    EXPECT_EQ(root->GetComponentsInChildren<Graphic>().size(), 4u);
    EXPECT_EQ(root->GetComponentInChildren<Image>()->GetMaterial()->GetColor("_From").ToHex(), "FF0000FF");
    EXPECT_EQ(root->GetComponentInChildren<TextLabel>()->GetColor().ToHex(), "0000FFFF");
    EXPECT_EQ(root->GetComponentInChildren<TextLabel>()->FontStyle(), FontStyles::Italic | FontStyles::UpperCase);
    EXPECT_EQ(root->GetComponentInChildren<ParticleSystem>()->Lifetime.Max, 2);
    // The second argument picks between the two start colours; at 1 it gives the latter, blue.
    EXPECT_EQ(root->GetComponentInChildren<ParticleSystem>()->StartColor.Evaluate(0, 1).ToHex(), "0000FFFF");
    // A misspelt property, _Form for _From, must fail the load rather than be dropped, as must a
    // sprite that does not exist.
    EXPECT_THROW(Spawn("Image: {Material: {Shader: UI/Gradient, _Form: white}}"), AssetError);
    EXPECT_THROW(Spawn("sprite: no_such_sprite"), AssetError);
}

// Only the parent is played and stopped, and the child follows both times. At 10 particles a
// second, 15 of them mean that the 47 steps cover a little over 1.5 seconds, less than the
// lifetime of 2, so the parent's burst of 5 is still whole although it no longer emits.
TEST_F(CanvasTest, ParticlesLiveOutTheirTimeAfterTheEmitterStops) {
    const Handle<ParticleSystem> parent = Add<ParticleSystem>({100, 100, 0, 0});
    const Handle<ParticleSystem> child = Add<ParticleSystem>({}, parent);
    parent->Burst = 5;
    parent->Lifetime = {2, 2};
    child->Looping = true;
    child->EmissionRate = 10;
    child->Lifetime = {2, 2};

    parent->Play();
    Step(47);
    EXPECT_FALSE(parent->IsEmitting());
    EXPECT_EQ(parent->ParticleCount(), 5);
    EXPECT_EQ(child->ParticleCount(), 15);

    parent->Stop();
    // Now past 2 seconds, the burst has died and the parent is done, while the child's latest
    // particles, born just before the stop, have more than a second left. The 45 steps after that
    // outlast them.
    Step(20);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    Step(45);
    EXPECT_FALSE(child->IsPlaying());
}

// All three bursts have the same settings and position on the canvas, so only the emitter's place
// in the tree and the history of the scene differ between them.
TEST_F(CanvasTest, AnEmitterRollsItsParticlesByItsPlaceNotByWhatWasMadeBeforeIt) {
    const auto burst = [this] {
        const Handle<ParticleSystem> confetti = Add<ParticleSystem>({100, 100, 0, 0});
        confetti->Burst = 6;
        confetti->Spread = 360;
        confetti->StartSpeed = {20, 120};
        confetti->Play();
        Step(3);
        std::vector<Vector3> corners;
        for (const Vertex& vertex : confetti->GetMesh().Vertices) corners.push_back(vertex.Position);
        return std::pair{confetti, corners};
    };
    const auto [first, seen] = burst();
    // Two empty meshes would compare equal and prove nothing.
    ASSERT_FALSE(seen.empty());
    Destroy(first->GetObject());
    // The frame lets the destroyed emitter go, so that the next one takes over its place. The
    // unrelated objects then upset anything that depends on how many were made before.
    Step();
    for (int i = 0; i < 7; ++i) GameObject::Create("Unrelated");

    const auto [again, seenAgain] = burst();
    EXPECT_EQ(seenAgain, seen);
    // Made while the emitter before it still exists, this one gets a different place, and so must
    // roll differently.
    const auto [beside, seenBeside] = burst();
    EXPECT_NE(seenBeside, seen);
}

TEST_F(CanvasTest, ATrailStaysBehindItsObjectAndFadesAway) {
    const Handle<TrailRenderer> trail = Add<TrailRenderer>({100, 100, 0, 0});
    // One frame for each position, so that the trail records every stop. The ends lie 40 apart,
    // and the mesh reaches half the width multiplier further.
    for (const float x : {100.f, 120.f, 140.f}) {
        trail->GetTransform()->SetAnchoredX(x);
        Step();
    }
    EXPECT_NEAR(trail->GetMesh().Bounds().Width, 40 + trail->WidthMultiplier / 2, 0.01f);
    // With the object at rest no new points come, and 15 frames are enough for the old ones to run
    // out and leave no mesh.
    Step(15);
    EXPECT_EQ(trail->GetMesh().VertexCount(), 0);
}

}  // namespace
}  // namespace Velkor
