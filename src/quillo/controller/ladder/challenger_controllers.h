#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Domain {
class Ladder;
class Step;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class LazyImageController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ChallengerIconItemView;
class ChallengerInfoScreenView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

using StepAction = Action<const Ref<Domain::Step>&>;

/// A challenger's small portrait, which leads to their card.
class ChallengerIconItemController : public Component {
    REFLECTED(ChallengerIconItemController);

public:
    void Init(const Ref<Domain::Step>& step, StepAction buttonAction, const Handle<Engine::IAudioManager>& audioManager,
              const Ref<Service::IImageFetcherService>& imageFetcherService);
    void Selected(bool selected);

private:
    Handle<Engine::LazyImageController> ChallengerIcon_;
    Handle<Button> ActionButton_;
    Handle<View::ChallengerIconItemView> IconItemView_;
};

/// The row of portraits, with a pointer under the one whose card is showing.
class ChallengerIconSelectorController : public Component {
    REFLECTED(ChallengerIconSelectorController);

public:
    void Init(const Ref<Domain::Ladder>& ladder, StepAction onSelectedOption,
              const Ref<Service::IImageFetcherService>& imageFetcherService,
              const Handle<Engine::IAudioManager>& audioManager);
    void SetPointerPos(int index);

private:
    void ButtonAction(const Ref<Domain::Step>& step);

    Handle<Transform> ChallengerHolder_;
    Handle<ChallengerIconItemController> IconTemplate_;

    std::vector<Handle<ChallengerIconItemController>> ChallengerIconItemControllers_;
    Ref<Domain::Ladder> Ladder_;
    StepAction OnSelectedOption_;
};

/// A challenger's card. One who is still locked gives away only a name and a face.
class ChallengerInfoController : public Component {
    REFLECTED(ChallengerInfoController);

public:
    void Init(const Ref<Domain::Step>& step, const Ref<Service::IImageFetcherService>& imageFetcherService);

private:
    Handle<View::ChallengerInfoScreenView> ChallengerInfo_;
    Handle<Engine::TextController> NameText_;
    Handle<Engine::TextController> InfoText_;
    Handle<GameObject> Dificuldade_;
    Handle<Engine::LazyImageController> ChallengerIcon_;
};

}  // namespace Velkor::Quillo::Controller
