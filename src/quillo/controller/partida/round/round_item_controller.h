#pragma once

#include <string>

#include "base/event.h"
#include "engine/input/pointer.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class CategoriaJogavel;
class Custo;
class Partida;
class PlayerCollectible;
class PowerUp;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}

namespace Velkor::Quillo::Engine {
class HintButtonController;
class IAudioManager;
class SmallButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class RoundItemView;
}

namespace Velkor::Quillo::Controller {

class NativeKeyboardInputController;
class SkinSetupController;

/// A touch area that acts as the pointer goes down.
class ClickHandlerController : public Component, public IPointerDownHandler {
    REFLECTED(ClickHandlerController);

public:
    void Init(Action<> callback) { ClickCallback_ = std::move(callback); }
    void Disable() { ClickCallback_ = nullptr; }

    void OnPointerDown(const PointerEvent&) override { ClickCallback_(); }

private:
    Action<> ClickCallback_;
};

/// What the round screen gives each of its rows.
struct RoundItemContext {
    Ref<Domain::Partida> Partida;
    Ref<Domain::PlayerCollectible> Collectibles;
    Ref<Domain::PowerUp> Hint;
    Handle<Engine::IAudioManager> AudioManager;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService;
    SceneId SceneIdentifier = SceneId::Unknown;
    /// False when the player cannot pay.
    Callback<bool(const Ref<Domain::Custo>&)> TryFazerDespesa;
    /// Runs after a hint has been bought.
    Action<> RefreshPowerupCosts;
};

/// One category of a round, with its input, its hint and its eraser.
class RoundItemController : public Component {
    REFLECTED(RoundItemController);

public:
    /// `hideTooltip` hears whether the row has gained the focus or lost it.
    void Init(Ref<Domain::CategoriaJogavel> categoria, RoundItemContext context, Action<bool> hideTooltip);

    void Select();
    /// Looks selected, without taking the focus.
    void OpenView() { ChangeSelectState(true); }
    void OneWordIconShake();
    /// Stores what the input holds as the category's answer.
    void Responder();
    void UnregisterMobileInputListeners();

    const Ref<Domain::CategoriaJogavel>& CategoriaJogavel() const { return CategoriaJogavel_; }

    Handle<NativeKeyboardInputController> NativeKeyboardInput;
    Handle<Engine::HintButtonController> HintButtonController;
    Handle<View::RoundItemView> RoundItemView;
    bool CanSelect = true;
    Event<Handle<RoundItemController>> OnFocus;

private:
    void ChangeSelectState(bool isSelected);
    void OnInputValueChanged(const std::string& text);
    void ShowHint();
    bool BuyHint();
    void SetHintText(const std::string& text);
    void EraseInputFieldContent();

    Handle<ClickHandlerController> ClickHandlerController_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<Engine::TextController> OneWordText_;
    Handle<Engine::SmallButtonController> EraseTextButtonController_;

    Ref<Domain::CategoriaJogavel> CategoriaJogavel_;
    RoundItemContext Context_;
    Action<bool> HideTooltip_;
};

}  // namespace Velkor::Quillo::Controller
