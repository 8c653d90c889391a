/*
 * Turns domain values into named drop-down entries for the debug selectors. Tiers are wrapped in
 * an option that carries the tier, so the selector can take plain TierInfo items and give the same
 * ones back. GiveTextService has to run before tiers are added, because each entry looks up its
 * name while it is built.
 */
#include "quillo/controller/debug/debug_selector_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/ranking/ranking_extensions.h"
#include "quillo/service/text/i_text_service.h"

namespace Velkor::Quillo::Controller {

using Domain::TierInfo;

namespace {

// Private to this file: callers of the selector only see the TierInfo inside.
struct TierInfoOption : DropdownOption {
    TierInfoOption(const Ref<Domain::TierInfo>& tierInfo, const Service::ITextService& texts)
        : DropdownOption(texts[RankingExtensions::ToTextKey(tierInfo->Tier)]), TierInfo(tierInfo) {}

    const Ref<Domain::TierInfo> TierInfo;
};

std::string NameOf(Domain::Transferencia transferencia, bool primeiraVezNaLiga) {
    // A first promotion is shown as "Bem Vindo". With any other transfer the flag does not alter
    // the name.
    if (transferencia == Domain::Transferencia::Promovido && primeiraVezNaLiga) return "Bem Vindo";
    return std::string(EnumName(transferencia));
}

}  // namespace

FIELD_TABLE(AlertModalSelectorController, (SelectorController));
FIELD_TABLE(PremioModalSelectorController, (SelectorController));
FIELD_TABLE(RankingModalSelectorController, (SelectorController));
FIELD_TABLE(TierInfoSelectorController, (SelectorController));

LigaResultadoOption::LigaResultadoOption(Domain::Transferencia transferencia, bool primeiraVezNaLiga)
    : DropdownOption(NameOf(transferencia, primeiraVezNaLiga)),
      Transferencia(transferencia),
      PrimeiraVezNaLiga(primeiraVezNaLiga) {}

void TierInfoSelectorController::GiveTextService(const Ref<Service::ITextService>& textService) {
    TextService_ = textService;
}

Ref<TierInfo> TierInfoSelectorController::CurrentSelection() const {
    // The cast relies on AddItemsToOptions, which adds only TierInfoOption entries.
    return Dropdown_->CurrentOption().Cast<TierInfoOption>()->TierInfo;
}

void TierInfoSelectorController::AddItemsToOptions(const Items& tiers) {
    // The service is held weakly, so it must still be alive at this point.
    for (const Ref<TierInfo>& tier : tiers) Dropdown_->AddOption(New<TierInfoOption>(tier, *TextService_.Lock()));
}

}  // namespace Velkor::Quillo::Controller
