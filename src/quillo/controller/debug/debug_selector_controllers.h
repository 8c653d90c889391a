/*
 * Declares the debug drop-downs and the options they hold. Each option pairs a display text with
 * the value it stands for. For alerts, prizes and league results the item is itself the option, so
 * OptionSelectorController passes it straight through. Tiers are plain domain objects, so their
 * selector wraps them on the way in and unwraps them on the way out.
 */
#pragma once

#include <string>

#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/settings/selector_controllers.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/engine/alert/quillo_base_alert_controller.h"

namespace Velkor::Quillo::Service {
class ITextService;
}

// The drop-downs with which a developer picks what to look at.
namespace Velkor::Quillo::Controller {

struct AlertOption : DropdownOption {
    // Reads the name at once, so the controller must not be null.
    explicit AlertOption(const Handle<Engine::QuilloBaseAlertController>& alertController)
        : DropdownOption(alertController->Name()), AlertController(alertController) {}

    const Handle<Engine::QuilloBaseAlertController> AlertController;
};

struct PremioOption : DropdownOption {
    PremioOption(std::string name, Ref<Controller::PremioSceneData> premioSceneData)
        : DropdownOption(std::move(name)), PremioSceneData(std::move(premioSceneData)) {}

    // The member has the same name as its type, so the type is qualified to keep the two apart.
    // The other options here do likewise.
    const Ref<Controller::PremioSceneData> PremioSceneData;
};

struct LigaResultadoOption : DropdownOption {
    LigaResultadoOption(Domain::Transferencia transferencia, bool primeiraVezNaLiga);

    const Domain::Transferencia Transferencia;
    // Needed beside the transfer because a first promotion and a later one share the value
    // Promovido.
    const bool PrimeiraVezNaLiga;
};

/// A selector whose items are its options.
template <std::derived_from<DropdownOption> T>
class OptionSelectorController : public BaseSelectorController<T> {
public:
    // Dropdown_ belongs to a base that depends on T, so it is only found through this->.
    Ref<T> CurrentSelection() const override { return this->Dropdown_->CurrentOption().template As<T>(); }

protected:
    void AddItemsToOptions(const std::vector<Ref<T>>& options) override {
        // Options are added in the order given, without copying the objects they refer to.
        for (const Ref<T>& option : options) this->Dropdown_->AddOption(option);
    }
};

// Adds no behaviour to the template; it gives this kind of selector a name of its own, which a
// component can hold a handle to.
class AlertModalSelectorController : public OptionSelectorController<AlertOption> {
    REFLECTED(AlertModalSelectorController);
};

class PremioModalSelectorController : public OptionSelectorController<PremioOption> {
    REFLECTED(PremioModalSelectorController);
};

class RankingModalSelectorController : public OptionSelectorController<LigaResultadoOption> {
    REFLECTED(RankingModalSelectorController);
};

class TierInfoSelectorController : public BaseSelectorController<Domain::TierInfo> {
    REFLECTED(TierInfoSelectorController);

public:
    /// Before Init, for the tiers' names.
    void GiveTextService(const Ref<Service::ITextService>& textService);
    Ref<Domain::TierInfo> CurrentSelection() const override;

protected:
    void AddItemsToOptions(const Items& tiers) override;

private:
    // Weak, so this selector does not keep the service alive.
    Weak<Service::ITextService> TextService_;
};

}  // namespace Velkor::Quillo::Controller
