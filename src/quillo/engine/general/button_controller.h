#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor {
class Button;
class CanvasGroup;
class Slider;
class Toggle;
}  // namespace Velkor
namespace Velkor::Tamsel::Corvex {
class DsLayoutChanger;
}
namespace Velkor::Quillo::View {
class ButtonView;
class PowerupButtonView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Engine {

/// A button that clicks and runs an action, or that has to be held until its fill is complete.
class ButtonController : public Component, public IPointerDownHandler, public IPointerUpHandler {
    REFLECTED(ButtonController);

public:
    /// Replaces the action. With `actionAfterSfx` it waits until the click has sounded.
    void Init(Action<> onClick, const Handle<IAudioManager>& audioManager, bool actionAfterSfx = false);
    void Init(Action<> onClick, int cost, const Handle<IAudioManager>& audioManager);

    // These do nothing on a button that lacks the label.
    void SetCost(int cost);
    void SetTextKey(Service::TextKey key);
    void SetText(const std::string& text);

    /// Runs after the action of every click.
    void SetClickListener(Action<> listener) { ClickListener_ = std::move(listener); }
    void RemoveClickListener() { ClickListener_ = nullptr; }

    /// Refuses, as when the player cannot pay.
    void ShakeButton();

    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// Whether a click, or a hold for a button that is held, would run an action.
    bool HasAction() const;
    bool BlockRaycasts() const;
    void SetBlockRaycasts(bool blocks);

    Handle<Button> GetButton() const { return Button_; }
    Handle<TextController> TextContent() const { return TextContent_; }
    Handle<TextController> TextCost() const { return TextCost_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnValidate(std::vector<std::string>& problems) override;

protected:
    Handle<View::ButtonView> ButtonView_;

private:
    void OnUpdate() override;
    void RunClick(const Action<>& onClick) const;
    void AdvanceHold();
    void SetHoldProgress(float progress);

    Handle<Button> Button_;
    Handle<TextController> TextCost_;
    Handle<TextController> TextContent_;
    Handle<CanvasGroup> CanvasGroup_;
    Handle<Slider> HoldSlider_;
    bool HoldClick_ = false;
    float HoldingDuration_ = 1;

    Action<> ClickListener_;
    Action<> HoldClickListener_;
    bool IsHolding_ = false;
    bool HoldingReached_ = false;
    float ClickedTime_ = 0;
    float HoldingTimePercentage_ = 0;
};

/// A button with a caption, whose look has a name.
class MainButtonController : public ButtonController {
    REFLECTED(MainButtonController);

public:
    NESTED_ENUM(ButtonName, Primary = 2, PrimaryCostGem = 14, SecondaryIconAd = 17, PrimaryIconEquip = 21,
                SecondaryIconShare = 23, PrimaryCostCoins = 29, SecondaryIconUnblock = 30,
                SecondaryIconRemoveFriend = 31, HomePrimaryIconAdTimer = 33, HomePrimaryCostCoinsTimer = 34,
                SecondaryCostCoins = 36, HomePrimaryIconPlay = 40, HomePrimaryIconRandom = 41,
                HomeSecondaryIconLobby = 42, HomeSecondaryIconMultiplayer = 43);

    void SetStyle(ButtonName buttonName);
    void OnValidate(std::vector<std::string>& problems) override;
};

/// A button with an icon alone, whose look has a name.
class SmallButtonController : public ButtonController {
    REFLECTED(SmallButtonController);

public:
    NESTED_ENUM(ButtonName, InfoQuestion = 0, CollapseDown, AddFriend, InfoI, Close, Edit, Plus, HeaderSettings,
                HeaderBack, HeaderSocial, HeaderEtc, BackBlue, Home, CloseLight, Refresh, Report);

    void SetStyle(ButtonName buttonName);
    void OnValidate(std::vector<std::string>& problems) override;
};

/// The hint button of a round's row, which folds to its bulb.
class HintButtonController : public ButtonController {
    REFLECTED(HintButtonController);

public:
    NESTED_ENUM(ButtonName, MicroHint = 0, MicroHintCollapsed, MicroHintCollapsedActive);

    void SetStyle(ButtonName buttonName);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<Tamsel::Corvex::DsLayoutChanger> DsLayoutChanger_;
};

/// A power-up of the round screens: a button with a price, or, once it is bought, a switch.
class PowerupButtonController : public Component {
    REFLECTED(PowerupButtonController);

public:
    Handle<PowerupButtonController> Init(Action<> onClick, const Handle<IAudioManager>& audioManager, int cost,
                                         bool initialUseToggle = false);
    void SetState(bool useToggle);
    void SetCost(int cost);
    void SetCostToZero() { SetCost(0); }

    void Shake();
    void TooltipAttention();

    /// Runs after the action of every click.
    void SetClickListener(Action<> listener) { ClickListener_ = std::move(listener); }
    void RemoveClickListener() { ClickListener_ = nullptr; }

    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool IsOn() const;
    void SetIsOn(bool on);

private:
    void OnClick(const Action<>& onClick);

    Handle<TextController> CostText_;
    Handle<Button> Button_;
    /// It takes no input itself: the button flips it.
    Handle<Toggle> Toggle_;
    Handle<RectTransform> ToggleObj_;
    Handle<RectTransform> ButtonObj_;
    Handle<View::PowerupButtonView> PowerupButtonView_;
    SoundEffects ClickSfx_ = SoundEffects::NavegacaoCliqueBotao;
    SoundEffects ToggleOnSfx_ = SoundEffects::NavegacaoToggleOn;
    SoundEffects ToggleOffSfx_ = SoundEffects::NavegacaoToggleOff;

    bool UseToggle_ = false;
    Handle<IAudioManager> AudioManager_;
    Action<> ClickListener_;
};

}  // namespace Velkor::Quillo::Engine
