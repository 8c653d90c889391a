#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// The entrance of the result screen of a guessing mode, which has room for the XP panel or does without it.
class GuessResultSceneView : public Component {
    REFLECTED(GuessResultSceneView);

public:
    void Show(bool xpRoad, Action<> onComplete);
    void Hide(Action<> onComplete);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutHelper> SceneLayoutHelper_;
    Handle<KinematorBase> SceneKinemator_;
};

using SecretWordRoundResultSceneView = GuessResultSceneView;
using ConsensusRoundResultsSceneView = GuessResultSceneView;

}  // namespace Velkor::Quillo::View
