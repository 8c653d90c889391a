/*
 * Checks that a game mode logo picks its layout from two parts, the mode given to Init and the
 * shape written in its template. The helper builds the logo, sets its mode and steps once before
 * layouts and visible parts are read.
 */
#include "quillo/controller/game_mode/game_mode_setup_controller.h"

#include "support/view/widget_fixture.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::Controller {
namespace {

using Domain::GameMode;

class GameModeLogoTest : public WidgetFixture {
protected:
    /// A logo of that shape, labelled with the mode as a screen labels its own.
    Handle<GameObject> LogoOf(GameMode mode, const std::string& shape) {
        // The setup view points at the logo itself, so Init changes the object that carries the
        // shape.
        const Handle<GameObject> logo =
            Show("{use: templates/game_mode/logo, shape: " + shape +
                 ", GameModeSetupController: , GameModeSetupView: {BaseGameModeViewList: \"@self\"}}");
        logo->GetComponent<GameModeSetupController>()->Init(mode);
        Step();
        return logo;
    }

    static std::string LayoutOf(const Handle<GameObject>& object) {
        return object->GetComponent<Tamsel::Corvex::DsLayoutChanger>()->GetCurrentLayoutName();
    }
};

TEST_F(GameModeLogoTest, TakesTheLayoutOfItsModeInItsShape) {
    const auto chip = LogoOf(GameMode::Consensus, "ExpandedMedium");
    EXPECT_EQ(LayoutOf(chip), "Consensus/ExpandedMedium");
    // The part inside is named by the mode alone; only the logo adds the shape, as in
    // "Consensus/ExpandedMedium".
    EXPECT_EQ(LayoutOf(chip->FindChild("Chip")), "Consensus");
    EXPECT_TRUE(Shows(chip, "Chip"));
    EXPECT_FALSE(Shows(chip, "Round"));

    const auto emblem = LogoOf(GameMode::Marathon, "RoundedTiny");
    EXPECT_EQ(LayoutOf(emblem), "Marathon/RoundedTiny");
    EXPECT_EQ(LayoutOf(emblem->FindChild("Emblem")), "Marathon");
    EXPECT_TRUE(Shows(emblem, "Emblem"));
    EXPECT_FALSE(Shows(emblem, "Chip"));
    // The tiny rounded shape also sets the size, here a circle 44 wide.
    EXPECT_FLOAT_EQ(emblem->FindChild("Round")->GetTransform()->Width(), 44);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
