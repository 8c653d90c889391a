/*
 * Declares the header's presets as a small class tree in which each concrete class names its
 * layout and the parts it cannot do without. A screen gets one from HeaderController::Setup,
 * chains calls that fill the header's parts, and ends with Show. The base class fixes the order:
 * CanShow, WillShow, the header's own Show, then DidShow. Subclasses override only those hooks,
 * and the ones that extend a stricter preset combine its CanShow with their own flag.
 */
#pragma once

#include <string>
#include <vector>

#include "quillo/service/text/text_key.h"
#include "quillo/view/header/header_view.h"

// The header's presets, one for each of its layouts. An operation gives the preset back as the class that declares it,
// so inherited operations, such as WithBack, come last in a chain.

namespace Velkor::Quillo::Domain {
class PlayerLocal;
class PlayerResumo;
class Premiacao;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
}

namespace Velkor::Quillo::Controller {

// Declared rather than included, because header_controller.h includes this header for the Setup
// template. The full type is needed only in the .cpp.
class HeaderController;
class NavigationScene;

/// Wires the parts of the header that one layout shows, and fills them when the header appears.
class BaseHeaderSetup : public virtual Object {
public:
    using Layout = View::HeaderView::Preset;
    using Prize = Ref<Domain::PremiacaoRecebida>;

    // Must run before the first chained call, since those write through this handle at once
    // instead of saving their arguments for Show.
    void SetHeaderController(Handle<Controller::HeaderController> header) { HeaderController = std::move(header); }
    // Left pure, so an intermediate class that does not name a layout, such as
    // HeaderSetupWithBack, cannot be created by itself.
    virtual Layout Preset() const = 0;
    /// Throws InvalidOperationError while a part that the layout needs has not been given.
    void Show(int sortingOrder = 1, bool dropDown = true);

protected:
    // Tells whether the required calls were made. An override in a deeper class should keep its
    // parent's condition, or a missing back button would go unnoticed.
    virtual bool CanShow() const = 0;
    // Runs after the check and before the header appears: the place to set starting amounts. An
    // exception here stops Show.
    virtual void WillShow() {}
    // Given to the header as its after-show action, so animations belong here and not in WillShow,
    // where the bar may not be up yet.
    virtual void DidShow() {}

    void ShowWallet() const;
    /// The amounts before the prize, for the screen to animate; the wallet when there is no prize.
    void ShowPrizeOrWallet() const;
    // Pairs with PlayXpPrize: this sets the starting state in WillShow, and the other starts the
    // movement in DidShow.
    void PrepareXpPrize() const;
    /// The currencies wait for the level-up overlay when the level rose.
    void PlayXpPrize() const;
    /// Keeps the prize of a preset that may be given one, and notes whether one was.
    void TakePremiacao(Prize prize);

    // The member has the same name as its class and hides it in this scope, which is why the type
    // is written with Controller:: in front.
    Handle<Controller::HeaderController> HeaderController;
    // Set by TakePremiacao and read by ShowPrizeOrWallet. It stays false in presets that are never
    // given a prize, and they then show the wallet.
    bool PossuiPremiacao_ = false;
};

/// The header of the tab pages.
class HeaderSetupDefault : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::Default; }
    HeaderSetupDefault& WithDefaultButtons(const Handle<NavigationScene>& scene);
    HeaderSetupDefault& WithProfileProgress(const Ref<Domain::PlayerLocal>& playerLocal,
                                            const Ref<Service::IImageFetcherService>& imageFetcherService,
                                            const Handle<Engine::IAudioManager>& audioManager,
                                            Action<const Ref<Domain::PlayerResumo>&> goToProfile, Action<> openXpRoad,
                                            bool xpRoadActive);

protected:
    // Asks for the buttons only; the profile block is optional.
    bool CanShow() const override { return Setup_; }
    void WillShow() override { ShowWallet(); }

private:
    bool Setup_ = false;
};

// Shared base of the layouts with a back button. It names no layout itself, so it serves only to
// be derived from.
class HeaderSetupWithBack : public BaseHeaderSetup {
public:
    HeaderSetupWithBack& WithBack(Action<> backAction);

protected:
    bool CanShow() const override { return BackSetup_; }

private:
    bool BackSetup_ = false;
};

class HeaderSetupWithBackAndTitle : public HeaderSetupWithBack {
public:
    Layout Preset() const override { return Layout::BackWithTitle; }
    HeaderSetupWithBackAndTitle& WithTitle(const std::string& text);
    HeaderSetupWithBackAndTitle& WithTitle(Service::TextKey textKey);

protected:
    // Builds on the parent's check: with a title but no back action this is false, and Show
    // throws.
    bool CanShow() const override { return HeaderSetupWithBack::CanShow() && TitleSetup_; }

private:
    bool TitleSetup_ = false;
};

// Adds no requirement of its own. The inherited check still asks for both title and back action,
// and only the wallet is filled in addition.
class HeaderSetupWithBackTitleAndCoins : public HeaderSetupWithBackAndTitle {
public:
    Layout Preset() const override { return Layout::BackWithTitleAndCoins; }

protected:
    void WillShow() override { ShowWallet(); }
};

class HeaderSetupWithBackTitleAndFacebook : public HeaderSetupWithBackAndTitle {
public:
    Layout Preset() const override { return Layout::BackWithTitleAndFacebook; }
    HeaderSetupWithBackTitleAndFacebook& SetupFacebook(Action<> connectFacebookClicked);

protected:
    // Three conditions in all: back action, title and the Facebook button.
    bool CanShow() const override { return HeaderSetupWithBackAndTitle::CanShow() && FacebookSetup_; }

private:
    bool FacebookSetup_ = false;
};

class HeaderSetupWithBackTitleAndToggle : public HeaderSetupWithBackAndTitle {
public:
    Layout Preset() const override { return Layout::BackWithTitleAndEtc; }
    HeaderSetupWithBackTitleAndToggle& WithToggle(Action<> reportFriend, Action<> blockFriend, Action<> unblockPlayer);

protected:
    // Asks for the menu as well as for the title and back action, because the right button has
    // nothing to open without it.
    bool CanShow() const override { return HeaderSetupWithBackAndTitle::CanShow() && ToggleSetup_; }

private:
    bool ToggleSetup_ = false;
};

// Only the back action is required. Logo and prize are optional, and without a prize the counters
// start from the wallet.
class HeaderSetupWithBackCoinsAndGems : public HeaderSetupWithBack {
public:
    Layout Preset() const override { return Layout::BackWithCoinsAndGems; }
    HeaderSetupWithBackCoinsAndGems& WithLogo();
    HeaderSetupWithBackCoinsAndGems& WithPremiacao(Prize prize);

protected:
    void WillShow() override { ShowPrizeOrWallet(); }
};

class HeaderSetupWithBackLogoAndCoins : public HeaderSetupWithBack {
public:
    Layout Preset() const override { return Layout::BackWithLogoAndCoins; }
    HeaderSetupWithBackLogoAndCoins& WithLogo();

protected:
    // Unlike in the layout with coins and gems, the logo is required here.
    bool CanShow() const override { return HeaderSetupWithBack::CanShow() && LogoSetup_; }

private:
    bool LogoSetup_ = false;
};

/// Needs a prize, which it plays once the header is in place.
class HeaderSetupWithBackCoinsAndXp : public HeaderSetupWithBack {
public:
    Layout Preset() const override { return Layout::BackWithCoinsAndXp; }
    HeaderSetupWithBackCoinsAndXp& WithPremiacao(Prize prize, Action<> onLevelUpAnimationEnded);

protected:
    // The inherited CanShow looks only at the back action, so a missing prize is reported by this
    // step and not by the check.
    void WillShow() override { PrepareXpPrize(); }
    void DidShow() override { PlayXpPrize(); }
};

// The prize is optional: with one, the coins start at the amount before it; without one, at the
// wallet's.
class HeaderSetupXpRoadWithBackAndCoins : public HeaderSetupWithBack {
public:
    Layout Preset() const override { return Layout::BackWithCoins; }
    HeaderSetupXpRoadWithBackAndCoins& WithPremiacao(Prize prize);

protected:
    void WillShow() override { ShowPrizeOrWallet(); }
};

class HeaderSetupWithLogoAndCoins : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::LogoWithCoins; }
    HeaderSetupWithLogoAndCoins& WithLogo();

protected:
    bool CanShow() const override { return LogoSetup_; }
    void WillShow() override { ShowWallet(); }

private:
    bool LogoSetup_ = false;
};

/// Plays its prize once the header is in place.
class HeaderSetupWithCoinsAndXp : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::CoinsAndXp; }
    HeaderSetupWithCoinsAndXp& WithPremiacao(Prize prize, Action<> onLevelUpAnimationEnded);

protected:
    // Tests that WithPremiacao was called; whether the prize is null comes out only in WillShow.
    bool CanShow() const override { return PremiacaoSetup_; }
    void WillShow() override { PrepareXpPrize(); }
    void DidShow() override { PlayXpPrize(); }

private:
    bool PremiacaoSetup_ = false;
};

// Takes its title only as a text key, unlike HeaderSetupWithBackAndTitle, which also accepts plain
// text.
class HeaderSetupWithTitle : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::Title; }
    HeaderSetupWithTitle& WithTitle(Service::TextKey textKey);

protected:
    bool CanShow() const override { return TitleSetup_; }

private:
    bool TitleSetup_ = false;
};

// Inherits the title requirement and adds the wallet amounts.
class HeaderSetupWithTitleAndCoins : public HeaderSetupWithTitle {
public:
    Layout Preset() const override { return Layout::TitleWithCoins; }

protected:
    void WillShow() override { ShowWallet(); }
};

class HeaderSetupWithCoinsAndGems : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::CoinsAndGems; }
    HeaderSetupWithCoinsAndGems& WithPremiacao(Prize prize, std::vector<Ref<Domain::Premiacao>> premiacaoXpRoad);

protected:
    // Nothing is required: shown with no chained call, this layout displays the wallet.
    bool CanShow() const override { return true; }
    void WillShow() override { ShowPrizeOrWallet(); }
};

class HeaderSetupXpRoadWithCoins : public BaseHeaderSetup {
public:
    Layout Preset() const override { return Layout::Coins; }
    HeaderSetupXpRoadWithCoins& WithPremiacao(Prize prize);

protected:
    // Can also be shown bare, as the prize only changes which amounts the counter starts from.
    bool CanShow() const override { return true; }
    void WillShow() override { ShowPrizeOrWallet(); }
};

}  // namespace Velkor::Quillo::Controller
