/*
 * Dresses the shared header for one layout and brings it up. The chained calls write straight into
 * the header's own parts and raise flags in the preset. Show then checks those flags, lets
 * WillShow fill in the amounts and hands DidShow to the header to run once it is up. Prizes are
 * stored on the header, not in the preset, so the header's animation steps can read them. The
 * header handle must be set before the first chained call.
 */
#include "quillo/controller/header/header_setup.h"

#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/header/header_item_controller.h"
#include "quillo/controller/header/more_options_button_controller.h"
#include "quillo/controller/header/profile_progress_controller.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

// The check comes before WillShow, so an incomplete preset throws without filling in amounts or
// raising the header. WillShow precedes the header's Show so that the numbers are in place when
// the bar appears.
void BaseHeaderSetup::Show(int sortingOrder, bool dropDown) {
    if (!CanShow()) throw InvalidOperationError("Setup incompleto do Header");
    WillShow();
    HeaderController->Show(sortingOrder, Bind(this, &BaseHeaderSetup::DidShow), dropDown);
}

// Passes true for a first setup, so the amounts are written at once, without counting or sounds.
void BaseHeaderSetup::ShowWallet() const {
    HeaderController->UpdateCurrencies(true);
}

// The flag is taken before the move, which may leave `prize` empty. A null prize is stored too,
// and replaces one the header still held.
void BaseHeaderSetup::TakePremiacao(Prize prize) {
    PossuiPremiacao_ = static_cast<bool>(prize);
    HeaderController->PremiacaoRecebida = std::move(prize);
}

// Decides by the flag that TakePremiacao sets, not by the header's prize. A preset that stores its
// prize directly would get the wallet here.
void BaseHeaderSetup::ShowPrizeOrWallet() const {
    if (!PossuiPremiacao_) return ShowWallet();
    HeaderController->SetupCurrenciesPrizeAnimation();
}

// Both steps throw without a prize, so in that case Show ends here, before the header is asked to
// appear.
void BaseHeaderSetup::PrepareXpPrize() const {
    HeaderController->SetupXpPrizeAnimation();
    HeaderController->SetupCurrenciesPrizeAnimation();
}

void BaseHeaderSetup::PlayXpPrize() const {
    // Read without a null check: the presets that call this from DidShow run PrepareXpPrize in
    // WillShow, which throws on a null prize.
    const bool subiuDeNivel = HeaderController->PremiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel();
    // With no new level the currencies and the XP bar start together. With a new level only the XP
    // animation is started here.
    if (!subiuDeNivel) HeaderController->AnimateCurrenciesPrize();
    HeaderController->AnimateXpPrize();
}

// Meets the layout's whole requirement in one call. Coins and gems both lead to the shop, while
// lives open the alert. It also resets the lives timer, so a call has an effect beyond the
// buttons.
HeaderSetupDefault& HeaderSetupDefault::WithDefaultButtons(const Handle<NavigationScene>& scene) {
    Setup_ = true;
    auto& header = *HeaderController;
    const auto audio = header.AudioManager();
    header.GemsHeaderItemController->SetupButton(audio, Bind(scene, &NavigationScene::GoToShop));
    header.CoinsHeaderItemController->SetupButton(audio, Bind(scene, &NavigationScene::GoToShop));
    header.LifeHeaderItemController->SetupButton(audio, Bind(scene, &NavigationScene::OpenNoLifesAlert));
    header.ButtonControllerLeft->Init(Bind(scene, &NavigationScene::OpenSettingsScene), audio);
    header.ButtonControllerRight->Init(Bind(scene, &NavigationScene::OpenSearchFriendsScene), audio);
    header.ResetVidasTimer();
    return *this;
}

HeaderSetupDefault& HeaderSetupDefault::WithProfileProgress(
    const Ref<Domain::PlayerLocal>& playerLocal, const Ref<Service::IImageFetcherService>& imageFetcherService,
    const Handle<Engine::IAudioManager>& audioManager, Action<const Ref<Domain::PlayerResumo>&> goToProfile,
    Action<> openXpRoad, bool xpRoadActive) {
    // Only the chosen block is initialised and made active; the other is left as it is. CanShow
    // does not ask for this step, so the default header can also appear without a profile block.
    const auto block =
        xpRoadActive ? HeaderController->ProfileProgressXpRoadController : HeaderController->ProfileProgressController;
    block->Init(playerLocal, imageFetcherService, audioManager, std::move(goToProfile), std::move(openXpRoad));
    block->SetActive(true);
    return *this;
}

// The flag records that the call was made, not that the action is non-empty. The same holds for
// the other flags that CanShow reads.
HeaderSetupWithBack& HeaderSetupWithBack::WithBack(Action<> backAction) {
    HeaderController->ButtonControllerLeft->Init(std::move(backAction), HeaderController->AudioManager());
    BackSetup_ = true;
    return *this;
}

// Takes text that is ready to display, such as a name; the other overload takes a key. Either one
// meets the title requirement.
HeaderSetupWithBackAndTitle& HeaderSetupWithBackAndTitle::WithTitle(const std::string& text) {
    HeaderController->TitleText->SetText(text);
    TitleSetup_ = true;
    return *this;
}

HeaderSetupWithBackAndTitle& HeaderSetupWithBackAndTitle::WithTitle(Service::TextKey textKey) {
    HeaderController->TitleText->SetTextKey(textKey);
    TitleSetup_ = true;
    return *this;
}

HeaderSetupWithBackTitleAndFacebook& HeaderSetupWithBackTitleAndFacebook::SetupFacebook(
    Action<> connectFacebookClicked) {
    // The button is made active here, after its label and action are set, so it does not appear
    // with those of an earlier use.
    auto& button = *HeaderController->MainButton;
    button.SetTextKey(Service::TextKey::profile_button_connect_to_facebook);
    button.Init(std::move(connectFacebookClicked), HeaderController->AudioManager());
    button.SetActive(true);
    FacebookSetup_ = true;
    return *this;
}

HeaderSetupWithBackTitleAndToggle& HeaderSetupWithBackTitleAndToggle::WithToggle(Action<> reportFriend,
                                                                                 Action<> blockFriend,
                                                                                 Action<> unblockPlayer) {
    const auto audio = HeaderController->AudioManager();
    // Init also closes the tab, so the menu starts closed on each setup. It does not set the block
    // button's label: that is done by Activate, which must be given the profile before the block
    // button is clicked.
    const auto menu = HeaderController->MoreOptionsButtonController->Init(
        std::move(reportFriend), std::move(blockFriend), std::move(unblockPlayer), audio);
    menu->SetActive(true);
    HeaderController->ButtonControllerRight->Init(Bind(menu, &MoreOptionsButtonController::ToggleButtonsTab), audio);
    ToggleSetup_ = true;
    return *this;
}

// Raises no flag, because the logo is optional in this layout. In the presets that have
// LogoSetup_, Show throws without it.
HeaderSetupWithBackCoinsAndGems& HeaderSetupWithBackCoinsAndGems::WithLogo() {
    HeaderController->UpdateLogo();
    return *this;
}

HeaderSetupWithBackCoinsAndGems& HeaderSetupWithBackCoinsAndGems::WithPremiacao(Prize prize) {
    TakePremiacao(std::move(prize));
    return *this;
}

HeaderSetupWithBackLogoAndCoins& HeaderSetupWithBackLogoAndCoins::WithLogo() {
    HeaderController->UpdateLogo();
    LogoSetup_ = true;
    return *this;
}

// Does not go through TakePremiacao: this preset prepares the XP prize without asking whether
// there is one, so PossuiPremiacao_ stays false and is not read.
HeaderSetupWithBackCoinsAndXp& HeaderSetupWithBackCoinsAndXp::WithPremiacao(Prize prize,
                                                                            Action<> onLevelUpAnimationEnded) {
    HeaderController->OnLevelUpAnimationEnded = std::move(onLevelUpAnimationEnded);
    HeaderController->PremiacaoRecebida = std::move(prize);
    return *this;
}

HeaderSetupXpRoadWithBackAndCoins& HeaderSetupXpRoadWithBackAndCoins::WithPremiacao(Prize prize) {
    TakePremiacao(std::move(prize));
    return *this;
}

HeaderSetupWithLogoAndCoins& HeaderSetupWithLogoAndCoins::WithLogo() {
    HeaderController->UpdateLogo();
    LogoSetup_ = true;
    return *this;
}

HeaderSetupWithCoinsAndXp& HeaderSetupWithCoinsAndXp::WithPremiacao(Prize prize, Action<> onLevelUpAnimationEnded) {
    HeaderController->OnLevelUpAnimationEnded = std::move(onLevelUpAnimationEnded);
    HeaderController->PremiacaoRecebida = std::move(prize);
    // Raised for a null prize too. Such a preset passes CanShow and then throws from
    // PrepareXpPrize.
    PremiacaoSetup_ = true;
    return *this;
}

HeaderSetupWithTitle& HeaderSetupWithTitle::WithTitle(Service::TextKey textKey) {
    HeaderController->TitleText->SetTextKey(textKey);
    TitleSetup_ = true;
    return *this;
}

HeaderSetupWithCoinsAndGems& HeaderSetupWithCoinsAndGems::WithPremiacao(
    Prize prize, std::vector<Ref<Domain::Premiacao>> premiacaoXpRoad) {
    TakePremiacao(std::move(prize));
    // Replaces the whole list, so an empty vector drops the road prizes of an earlier call.
    HeaderController->PremiacaoXpRoad = std::move(premiacaoXpRoad);
    return *this;
}

HeaderSetupXpRoadWithCoins& HeaderSetupXpRoadWithCoins::WithPremiacao(Prize prize) {
    TakePremiacao(std::move(prize));
    return *this;
}

}  // namespace Velkor::Quillo::Controller
