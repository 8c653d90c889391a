#pragma once

#include <cstddef>
#include <vector>

#include "quillo/controller/header/header_setup.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/i_service.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Tamsel::Pellum {
class ILocaleService;
}

namespace Velkor::Quillo::Domain {
class PlayerBank;
class Purchase;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IAccountService;
class IConfigService;
class IPlayerService;
class IQuilloShopService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ButtonController;
class SmallButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class LogoView;
}

namespace Velkor::Quillo::Controller {

class HeaderItemController;
class MoreOptionsButtonController;
class ProfileProgressController;

/// The bar at the top of most screens; there is one for the whole run. It shows the wallet, grants a life when the
/// countdown to it ends, and plays prizes into its counters. A screen dresses it with a preset:
///
///     HeaderController()->Setup<HeaderSetupWithBackAndTitle>().WithTitle(key).WithBack(action).Show(1, true);
class HeaderController : public Component, public ICountdownListener {
    REFLECTED(HeaderController);

public:
    Handle<HeaderController> Init(const Tamsel::Core::IServiceProvider& services,
                                  const Tamsel::Core::IManagerProvider& managers);

    /// Forgets the prize and the buttons of the previous preset. The new one lives until the next call.
    template <std::derived_from<BaseHeaderSetup> T>
    T& Setup() {
        const Ref<T> preset = New<T>();
        UsePreset(preset);
        return *preset;
    }
    template <class T>
    bool HasSetup() const {
        return Preset_.Is<T>();
    }

    /// `afterShow` runs at once when the bar is up already.
    void Show(int sortingOrder, Action<> afterShow, bool dropDown);
    void Hide(float delay = 0);
    void ChangeHeaderYPosition(float y);

    /// From the wallet; the numbers count to their values unless `firstTimeSetup`. Throws without a local player.
    void UpdateCurrencies(bool firstTimeSetup);
    void ResetVidasTimer();
    void UpdatePicture();
    void NotEnoughCoins();
    void NotEnoughGems();
    void HighlightCurrencies(bool value);
    void DidPause();
    void DidResume();

    // The steps of a prize. Each throws InvalidOperationError while PremiacaoRecebida is null.
    void SetupCurrenciesPrizeAnimation();
    void AnimateCurrenciesPrize();
    void SetupXpPrizeAnimation();
    void AnimateXpPrize();

    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) override;
    void OnTimerStopped() override;

    Handle<Engine::IAudioManager> AudioManager() const { return AudioManager_; }
    /// Shows the logo of the interface's language.
    void UpdateLogo();

    Handle<Velkor::Canvas> Canvas;
    Handle<Engine::TextController> TitleText;
    Handle<HeaderItemController> LifeHeaderItemController;
    Handle<HeaderItemController> GemsHeaderItemController;
    Handle<HeaderItemController> CoinsHeaderItemController;
    Handle<HeaderItemController> XpHeaderItemController;
    Handle<Engine::SmallButtonController> ButtonControllerLeft;
    Handle<Engine::SmallButtonController> ButtonControllerRight;
    Handle<Engine::ButtonController> MainButton;
    Handle<Controller::MoreOptionsButtonController> MoreOptionsButtonController;
    Handle<Controller::ProfileProgressController> ProfileProgressController;
    Handle<Controller::ProfileProgressController> ProfileProgressXpRoadController;

    /// The prize being shown, if any.
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Action<> OnLevelUpAnimationEnded;
    /// The prizes of the XP road's levels just passed. Each flight of coins or gems adds the next one's amount.
    std::vector<Ref<Domain::Premiacao>> PremiacaoXpRoad;

private:
    void UsePreset(const Ref<BaseHeaderSetup>& preset);
    const Domain::PlayerBank& Wallet() const;
    const Domain::PremiacaoRecebida& Prize() const;
    bool NeedsLives() const;
    void ShowLives(int lives, bool firstTimeSetup);
    void UpdateLifesTimeText();
    void UpdateCoins();
    void UpdateGems();
    void UpdateLife();
    void UpdateXp();
    void OnPurchaseCompleted(const Ref<Domain::Purchase>& purchase, bool silent);
    void AnimateLevel(const Ref<Domain::PremiacaoRecebida>& prize, std::size_t index, const Action<>& onEnded);

    Handle<View::HeaderView> HeaderView_;
    Handle<View::LogoView> LogoView_;
    Handle<CountdownTimerController> CountdownTimerController_;

    Weak<Service::IAccountService> AccountService_;
    Weak<Service::IPlayerService> PlayerService_;
    Weak<Service::IConfigService> ConfigService_;
    Weak<Service::IQuilloShopService> ShopService_;
    Weak<Tamsel::Pellum::ILocaleService> LocaleService_;
    Handle<Engine::IAudioManager> AudioManager_;

    Ref<BaseHeaderSetup> Preset_;
    std::size_t IndexCoinsXpRoad_ = 0;
    std::size_t IndexGemsXpRoad_ = 0;
};

}  // namespace Velkor::Quillo::Controller
