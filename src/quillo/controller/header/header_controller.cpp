/*
 * Feeds the header's counters, life countdown and XP bar from the player's account or, while a
 * prize is shown, from that prize. UsePreset wipes the prize state and hides the optional blocks,
 * so it comes before anything that fills them, and Show comes after, as it looks at which blocks
 * are active. Lives also have a countdown, which OnTimerStopped renews through UpdateCurrencies
 * for as long as lives are needed.
 */
#include "quillo/controller/header/header_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/header/header_item_controller.h"
#include "quillo/controller/header/more_options_button_controller.h"
#include "quillo/controller/header/profile_progress_controller.h"
#include "quillo/controller/launch/launch_extensions.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/shop/purchase.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "quillo/view/widgets/logo_view.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(HeaderController, (Component), HeaderView_, Canvas, TitleText, LogoView_, LifeHeaderItemController,
            GemsHeaderItemController, CoinsHeaderItemController, XpHeaderItemController, CountdownTimerController_,
            ButtonControllerLeft, ButtonControllerRight, MainButton, MoreOptionsButtonController,
            ProfileProgressController, ProfileProgressXpRoadController);

namespace {

constexpr const char* InfiniteLivesMarkup = "<size=54>∞";

// Adds up the XP gained in each level passed and stops after the first entry without a level-up.
// Going from 60 to 100 with a level-up and then from 0 to 30 without one gives 40 + 30 = 70.
int TotalXp(const Domain::PremiacaoProgressaoXp& progression) {
    int total = 0;
    for (const auto& level : progression.ProgressaoPorLevel) {
        total += level->XpFinal - level->XpInicial;
        if (!level->SubiuDeNivel()) break;
    }
    return total;
}

/// Adds what the next level of the XP road gives of a currency.
void AddRoadPrize(HeaderItemController& counter, const std::vector<Ref<Domain::Premiacao>>& road, std::size_t& index,
                  Domain::PremioType currency) {
    // Each call uses up one entry, even one that holds none of the currency, and calls past the
    // end add nothing. With entries of 50 and 20 coins, the first call adds 50, the second 20 and
    // a third leaves the counter alone.
    if (index < road.size()) counter.AddCurrency(road[index++]->QuantidadeDe(currency));
}

}  // namespace

Handle<HeaderController> HeaderController::Init(const Tamsel::Core::IServiceProvider& services,
                                                const Tamsel::Core::IManagerProvider& managers) {
    PlayerService_ = services.GetService<Service::IPlayerService>();
    AccountService_ = services.GetService<Service::IAccountService>();
    LocaleService_ = services.GetService<Tamsel::Pellum::ILocaleService>();
    ConfigService_ = services.GetService<Service::IConfigService>();
    const auto shopService = services.GetService<Service::IQuilloShopService>();
    ShopService_ = shopService;
    AudioManager_ = managers.GetManager<Engine::IAudioManager>();

    // These listeners move a counter when its collect animation lands, so the prize fields must be
    // in place by then. The XP counter has none; AnimateXpPrize drives its bar.
    CoinsHeaderItemController->AddCollectFirstHitListener(Bind(this, &HeaderController::UpdateCoins));
    GemsHeaderItemController->AddCollectFirstHitListener(Bind(this, &HeaderController::UpdateGems));
    LifeHeaderItemController->AddCollectFirstHitListener(Bind(this, &HeaderController::UpdateLife));
    shopService->OnPurchaseCompleted.Add(Bind(this, &HeaderController::OnPurchaseCompleted));
    return this;
}

void HeaderController::UsePreset(const Ref<BaseHeaderSetup>& preset) {
    // Dropped before the preset gets hold of the header: a prize left from the previous layout
    // would otherwise keep overriding the wallet in UpdateCoins, UpdateGems and UpdateLife. The
    // two indices go back to zero together with the list that they walk.
    PremiacaoRecebida = nullptr;
    OnLevelUpAnimationEnded = nullptr;
    PremiacaoXpRoad.clear();
    IndexCoinsXpRoad_ = 0;
    IndexGemsXpRoad_ = 0;

    Preset_ = preset;
    preset->SetHeaderController(this);
    HeaderView_->ChangeHeaderLayout(preset->Preset());

    for (const auto& counter :
         {GemsHeaderItemController, CoinsHeaderItemController, XpHeaderItemController, LifeHeaderItemController}) {
        counter->ResetButton();
    }
    // Off by default in every layout. Whoever wants one of these blocks turns it on after
    // UsePreset, and the profile blocks before Show, which hides the logo for them.
    MainButton->SetActive(false);
    MoreOptionsButtonController->SetActive(false);
    ProfileProgressController->SetActive(false);
    ProfileProgressXpRoadController->SetActive(false);
}

void HeaderController::Show(int sortingOrder, Action<> afterShow, bool dropDown) {
    Canvas->SetSortingOrder(sortingOrder);
    HeaderView_->Show(std::move(afterShow), dropDown);
    // A profile block takes the logo's place in the layouts that have both; the next layout brings the logo back.
    if (ProfileProgressController->IsActiveSelf() || ProfileProgressXpRoadController->IsActiveSelf()) {
        LogoView_->SetActive(false);
    }
}

void HeaderController::Hide(float delay) {
    HeaderView_->Hide(delay);
}

void HeaderController::ChangeHeaderYPosition(float y) {
    GetTransform()->SetAnchoredY(y);
}

void HeaderController::UpdateLogo() {
    LogoView_->SetLogo(LaunchExtensions::LanguageToLogo(LocaleService_->Locale()->Language));
}

void HeaderController::UpdatePicture() {
    // The configuration picks the one profile block that gets the picture; the other is not
    // refreshed.
    const bool xpRoad = ConfigService_->Config()->XpRoadConfig->Enabled;
    (xpRoad ? ProfileProgressXpRoadController : ProfileProgressController)->UpdatePicture();
}

void HeaderController::NotEnoughCoins() {
    CoinsHeaderItemController->NotEnoughFeedback();
}

void HeaderController::NotEnoughGems() {
    GemsHeaderItemController->NotEnoughFeedback();
}

void HeaderController::HighlightCurrencies(bool value) {
    for (const auto& counter :
         {CoinsHeaderItemController, GemsHeaderItemController, XpHeaderItemController, LifeHeaderItemController}) {
        counter->Highlight(value);
    }
}

void HeaderController::DidPause() {
    CountdownTimerController_->EnterBackground();
}

void HeaderController::DidResume() {
    CountdownTimerController_->ExitBackground();
}

// The wallet

const Domain::PlayerBank& HeaderController::Wallet() const {
    return *AccountService_->PlayerLocal()->Bank;
}

void HeaderController::UpdateCurrencies(bool firstTimeSetup) {
    // Checked first because Wallet() dereferences the player without a test of its own.
    if (!AccountService_->PlayerLocal())
        throw InvalidOperationError("Chamando UpdateCurrencies no Header com PlayerLocal nulo");
    ResetVidasTimer();
    GemsHeaderItemController->UpdateCurrency(Wallet().Gems(), firstTimeSetup);
    CoinsHeaderItemController->UpdateCurrency(Wallet().Coins(), firstTimeSetup);
    ShowLives(Wallet().Vidas(), firstTimeSetup);
}

void HeaderController::ShowLives(int lives, bool firstTimeSetup) {
    // Infinite lives are asked of the wallet even when the number comes from a prize, so they win
    // over any count passed in.
    if (Wallet().VidasInfinitas()) return LifeHeaderItemController->UpdateText(InfiniteLivesMarkup);
    LifeHeaderItemController->UpdateCurrency(lives, firstTimeSetup);
}

void HeaderController::UpdateCoins() {
    // The XP road comes first, then a received prize, then the wallet. The road adds to the number
    // shown, level by level, while the other two set the final amount.
    if (!PremiacaoXpRoad.empty())
        return AddRoadPrize(*CoinsHeaderItemController, PremiacaoXpRoad, IndexCoinsXpRoad_, Domain::PremioType::Coins);
    CoinsHeaderItemController->UpdateCurrency(
        PremiacaoRecebida ? PremiacaoRecebida->CalculoMoedas->QuantidadeFinal : Wallet().Coins(), false);
}

void HeaderController::UpdateGems() {
    if (!PremiacaoXpRoad.empty())
        return AddRoadPrize(*GemsHeaderItemController, PremiacaoXpRoad, IndexGemsXpRoad_, Domain::PremioType::Gems);
    GemsHeaderItemController->UpdateCurrency(
        PremiacaoRecebida ? PremiacaoRecebida->CalculoGemas->QuantidadeFinal : Wallet().Gems(), false);
}

void HeaderController::UpdateLife() {
    // The XP road has no part in lives: they come from the prize or the wallet. The timer follows
    // because a gained life can fill them up and end the countdown.
    ShowLives(PremiacaoRecebida ? PremiacaoRecebida->CalculoVidas->QuantidadeFinal : Wallet().Vidas(), false);
    ResetVidasTimer();
}

void HeaderController::OnPurchaseCompleted(const Ref<Domain::Purchase>& purchase, bool silent) {
    // Only silent purchases are counted here; for the others the counters are left as they are.
    if (!silent) return;
    // A purchase that the store hands over during the boot comes before the header has a wallet and a configuration
    // to count from; the first screen that shows the header counts them then.
    if (!AccountService_->PlayerLocal() || !ConfigService_->Config()) return;
    UpdateCoins();
    UpdateGems();
    if (purchase->BankUpdate->VidasInfinitas) ResetVidasTimer();
}

// The countdown to the next life

bool HeaderController::NeedsLives() const {
    // Also decides in OnTimerStopped whether a life is granted, so full or infinite lives get
    // neither a countdown nor a life.
    return !PlayerService_->VidasCheias() && !Wallet().VidasInfinitas();
}

void HeaderController::ResetVidasTimer() {
    CountdownTimerController_->FullDuda();
    if (!NeedsLives()) return LifeHeaderItemController->UpdateTimerText(Service::TextKey::home_header_lifes_full);
    // Written before the timer starts, since OnTimePassed refreshes the text only when a second
    // has gone by and the slot would show its old text until then.
    UpdateLifesTimeText();
    CountdownTimerController_->Init(Wallet().TempoParaProximaVida(), this);
    CountdownTimerController_->StartTimer();
}

// Minutes and seconds only: a life comes back within minutes, and the slot beside the counter holds five characters.
void HeaderController::UpdateLifesTimeText() {
    // A life that is already due gives a negative time, which is held at zero and reads 00:00.
    // Four minutes and seven seconds read 04:07.
    LifeHeaderItemController->UpdateTimerText(
        std::max(Wallet().TempoParaProximaVida(), TimeSpan::Zero()).ToString("mm\\:ss"));
}

void HeaderController::OnTimePassed(TimeSpan, bool isNextSecond, TimeSpan) {
    if (isNextSecond) UpdateLifesTimeText();
}

void HeaderController::OnTimerStopped() {
    // Asked again at the end, as lives may have been filled or made infinite while the countdown
    // ran. UpdateCurrencies then goes through ResetVidasTimer, which starts the next countdown if
    // lives are still needed.
    if (NeedsLives()) PlayerService_->GanharVida();
    UpdateCurrencies(true);
}

// Prizes

const Domain::PremiacaoRecebida& HeaderController::Prize() const {
    if (!PremiacaoRecebida) throw InvalidOperationError("Não pode chamar a função sem ter uma Premiação recebida");
    return *PremiacaoRecebida;
}

// Puts the counters back to the amounts from before the prize, which the wallet may already
// include. It has to run before AnimateCurrenciesPrize, or there is no difference left to animate.
void HeaderController::SetupCurrenciesPrizeAnimation() {
    GemsHeaderItemController->UpdateCurrency(Prize().CalculoGemas->QuantidadeInicial, true);
    CoinsHeaderItemController->UpdateCurrency(Prize().CalculoMoedas->QuantidadeInicial, true);
    ShowLives(Prize().CalculoVidas->QuantidadeInicial, true);
}

// Lives are left out: UpdateLife brings them to their final amount when the life counter's collect
// listener fires.
void HeaderController::AnimateCurrenciesPrize() {
    GemsHeaderItemController->UpdateCurrency(Prize().CalculoGemas->QuantidadeFinal, false);
    CoinsHeaderItemController->UpdateCurrency(Prize().CalculoMoedas->QuantidadeFinal, false);
}

void HeaderController::SetupXpPrizeAnimation() {
    const auto& progression = *Prize().ProgressaoPremiacaoProgressaoXp;
    // Without a change in XP the bar simply shows the player's present level. The line below takes
    // the first entry unchecked and so relies on a change meaning that there is at least one.
    if (!progression.PossuiMudanca()) return UpdateXp();
    const auto& first = *progression.ProgressaoPorLevel.front();
    XpHeaderItemController->SetupInitialBar(first.LevelInicial, first.PorcentagemInicial());
}

void HeaderController::AnimateXpPrize() {
    const auto& progression = *Prize().ProgressaoPremiacaoProgressaoXp;
    // The callback is called at once here, so that whoever waits for the end of the animation goes
    // on even when no XP was won.
    if (!progression.PossuiMudanca()) return OnLevelUpAnimationEnded();
    XpHeaderItemController->SetupXpFeedback(TotalXp(progression));
    AnimateLevel(PremiacaoRecebida, 0, OnLevelUpAnimationEnded);
}

// Fills the bar one level at a time, each call starting the next from the bar's callback. Say
// level 4 fills up and level 5 ends at 30 percent: the bar runs to its end, restarts as level 5 at
// 0, runs to 30 and onEnded is called. If the last entry is itself a level-up, the index reaches
// the size and the end comes there, with the bar empty at the new level.
void HeaderController::AnimateLevel(const Ref<Domain::PremiacaoRecebida>& prize, std::size_t index,
                                    const Action<>& onEnded) {
    const auto& levels = prize->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel;
    if (index == levels.size()) return onEnded();
    const auto level = levels[index];
    // The prize and onEnded are captured by copy, because UsePreset may clear the header's own
    // fields before the bar is done.
    XpHeaderItemController->UpdateBar(level->PorcentagemFinal(), Bind(this, [=, this] {
                                          if (!level->SubiuDeNivel()) return onEnded();
                                          XpHeaderItemController->SetupInitialBar(level->LevelFinal, 0);
                                          AnimateLevel(prize, index + 1, onEnded);
                                      }));
}

void HeaderController::UpdateXp() {
    const auto player = AccountService_->PlayerLocal();
    if (!player) throw InvalidOperationError("Chamando UpdateXp no Header com PlayerLocal nulo");
    // Sets the bar straight to the player's level and percentage, with no gain shown;
    // SetupXpPrizeAnimation falls back on this too.
    XpHeaderItemController->SetupInitialBar(player->Level->CurrentLevel, player->Level->XpPercent());
}

}  // namespace Velkor::Quillo::Controller
