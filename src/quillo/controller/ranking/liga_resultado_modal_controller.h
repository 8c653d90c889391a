#pragma once

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/liga/liga_resultado.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}
namespace Velkor::Quillo::View {
class PremioView;
class TierIconView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class PremiosHolderController;

/// The dialog of a league's result. There is a subclass for the first league, and one for each way that a league ends.
class LigaResultadoModalController : public Component {
    REFLECTED(LigaResultadoModalController);

public:
    /// `bannerSize` is the height of the home's ad in density-independent pixels; the dialog keeps clear of it.
    void Init(const Ref<Domain::LigaResultado>& ligaResultado, const Handle<NavigableScene>& scene, float bannerSize,
              Action<> onBackClick, Action<> onCollectClick);
    void Show();
    void Collect(Action<> onComplete);
    /// The prize's collectibles count as collected all the same.
    void Hide(Action<> onComplete);

    bool MayHavePremiacao() const { return PremiosHolderController_ != nullptr; }

protected:
    virtual void Setup() = 0;

    std::string CurrentTierName() const;
    static void ShowEmblem(const Handle<View::TierIconView>& icon, Domain::TierLiga tier);

    Handle<View::PremioView> PremioView_;
    Handle<Engine::ButtonController> BackHomeButton_;
    Ref<Domain::LigaResultado> LigaResultado_;

private:
    Handle<RectTransform> Frame_;
    Handle<PremiosHolderController> PremiosHolderController_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::TierIconView> TierIconView_;

    Handle<NavigableScene> Scene_;
};

}  // namespace Velkor::Quillo::Controller
