/*
 * Fills four drop-downs with alerts, prizes, league results and tiers when the component starts,
 * and writes the name of the latest choice to one shared label. Each Offer method builds its items
 * and hands them to a selector with a callback that ends in Name. Apart from the alerts, which
 * come from the Alerts_ field, the entries are generated from enum values, so a new enum value
 * appears without a change here.
 */
#include "base/field_table.h"
#include "engine/text/text_label.h"
#include "quillo/controller/debug/debug_selector_controllers.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Quillo::Controller {

using Domain::TierLiga;
using Domain::Transferencia;

/// Fills the four debug selectors, over a running game, and names the latest choice.
class DebugSelectorsPage : public Component {
    REFLECTED(DebugSelectorsPage);

private:
    void OnStart() override {
        OfferAlerts();
        OfferPrizes();
        OfferLeagueResults();
        OfferTiers();
    }

    void OfferAlerts() {
        std::vector<Ref<AlertOption>> options;
        for (const auto& alert : Alerts_) options.push_back(New<AlertOption>(alert));
        Offer(*AlertSelector_, options);
    }

    void OfferPrizes() {
        std::vector<Ref<PremioOption>> options;
        for (const PremioSceneType type : EnumValues<PremioSceneType>()) {
            options.push_back(
                New<PremioOption>(std::string(EnumName(type)), New<PremioSceneData>(type, false, nullptr)));
        }
        Offer(*PremioSelector_, options);
    }

    void OfferLeagueResults() {
        // The welcome case is no enum value of its own, so it is added by hand. The list then
        // starts with "Bem Vindo", and the loop adds Promovido again under its plain name.
        std::vector options{New<LigaResultadoOption>(Transferencia::Promovido, /*primeiraVezNaLiga=*/true)};
        for (const Transferencia move : EnumValues<Transferencia>())
            options.push_back(New<LigaResultadoOption>(move, false));
        Offer(*RankingSelector_, options);
    }

    void OfferTiers() {
        std::vector<Ref<Domain::TierInfo>> tiers;
        for (const TierLiga tier : EnumValues<TierLiga>()) {
            // Unknown is not a tier to look at, so it gets no entry.
            if (tier == TierLiga::Unknown) continue;
            tiers.push_back(New<Domain::TierInfo>());
            // Only Tier is filled in; the other fields keep their defaults.
            tiers.back()->Tier = tier;
        }
        // Must precede Init, because the entries fetch their names from this service.
        TierSelector_->GiveTextService(
            Tamsel::Engine::BaseApplication::Instance()->GetService<Service::ITextService>());
        // Starts on the first tier, so at least one besides Unknown must exist. The label shows
        // the enum name, while the drop-down shows the text from the service.
        TierSelector_->Init(tiers, tiers.front(),
                            Bind(this, [this](const Ref<Domain::TierInfo>& tier) { Name(EnumName(tier->Tier)); }));
    }

    // T follows from the selector: an AlertModalSelectorController gives AlertOption, and the
    // options must match it. TierSelector_ has a different base class, so OfferTiers calls Init
    // itself.
    template <class T>
    void Offer(OptionSelectorController<T>& selector, const std::vector<Ref<T>>& options) {
        selector.Init(options, nullptr, Bind(this, [this](const Ref<T>& option) { Name(option->Text); }));
    }

    void Name(std::string_view choice) { Choice_->SetPlainText(std::string(choice)); }

    // The alerts to offer; an empty list leaves that selector without options.
    std::vector<Handle<Engine::QuilloBaseAlertController>> Alerts_;
    Handle<AlertModalSelectorController> AlertSelector_;
    Handle<PremioModalSelectorController> PremioSelector_;
    Handle<RankingModalSelectorController> RankingSelector_;
    Handle<TierInfoSelectorController> TierSelector_;
    Handle<TextLabel> Choice_;
};

FIELD_TABLE(DebugSelectorsPage, (Component), Alerts_, AlertSelector_, PremioSelector_, RankingSelector_, TierSelector_,
            Choice_);

}  // namespace Velkor::Quillo::Controller
