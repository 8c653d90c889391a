#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// Moves the friends screen between its list and its search.
class BuscarAmigosSceneView : public Component {
    REFLECTED(BuscarAmigosSceneView);

public:
    void Init(Action<> onComplete);
    void ToSearch(Action<> onComplete);
    void ToList(Action<> onComplete);

private:
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
