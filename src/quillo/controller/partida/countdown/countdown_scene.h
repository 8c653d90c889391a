#pragma once

#include <string>

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"

namespace Velkor::Quillo::Domain {
class PlayerCollectible;
}
namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class CountdownView;
class ShowInSequenceView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class GameModeSetupController;
class SkinSetupController;
class TimerController;

/// One of the categories of the round to come.
class CountdownCategoryController : public Component {
    REFLECTED(CountdownCategoryController);

public:
    /// `onComplete` runs when the card has entered.
    Handle<CountdownCategoryController> Init(const Ref<Domain::PlayerCollectible>& playerCollectible,
                                             const std::string& categoryName, int index, Action<> onComplete);

private:
    Handle<Engine::TextController> CategoryNameText_;
    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<SkinSetupController> SkinSetupController_;
};

/// Gives the player who did not create the round five seconds with its letter and its categories.
class CountdownScene : public NavigableBaseScene<CountdownSceneData> {
    REFLECTED(CountdownScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;

private:
    void ShowRound(const Domain::Partida& partida);
    void StartGame();

    Handle<Engine::TextController> LetterText_;
    Handle<Engine::TextController> LanguageText_;
    Handle<CountdownCategoryController> CategoryTemplate_;
    Handle<RectTransform> CategoryHolder_;
    Handle<TimerController> TimerController_;
    Handle<View::CountdownView> CountDownView_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<GameModeSetupController> GameModeSetupController_;
};

}  // namespace Velkor::Quillo::Controller
