/*
 * Drives the choices of a word report. Init lists the reasons; ListarPalavras then replaces them
 * with the reported answers, each carrying the chosen reason. An option only passes its click to
 * the list, which ticks and unticks it, updates the selection and decides on the submit button.
 * After a reason is picked the button is enabled although CanReport may still be false, which
 * means that a word has yet to be chosen. The Selected methods read the outcome from the same
 * selection state.
 */
#include "quillo/controller/reporte_palavra/reporte_palavra_list_controller.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "engine/controls/toggle.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using Domain::PalavraReportadaType;
using Service::TextKey;

FIELD_TABLE(ReportePalavraOptionController, (Component), Toggle_, TextLabel_, Divider_);
FIELD_TABLE(ReportePalavraListController, (Component), ReportePalavraOptionControllerTemplate_,
            ReportePalavraCheckboxControllerTemplate_, Content_, WordsContent_, SubmitButton_);

TextKey ReportePalavraExtensions::ToTextKey(PalavraReportadaType reason) {
    switch (reason) {
        case PalavraReportadaType::Valido:
            return TextKey::word_report_modal_correct_option;
        case PalavraReportadaType::Invalido:
            return TextKey::word_report_modal_incorrect_option;
        case PalavraReportadaType::Ofensivo:
            return TextKey::word_report_modal_ofensive_option;
        case PalavraReportadaType::Duplicado:
            return TextKey::consensus_word_report_modal_duplicate_words_label;
        // Covers Unknown, the reason an option holds until Init sets it.
        default:
            return TextKey::unknown;
    }
}

Handle<ReportePalavraOptionController> ReportePalavraOptionController::Init(PalavraReportadaType reason,
                                                                            OnSelected optionSelected) {
    ReportReason_ = reason;
    OptionSelected_ = std::move(optionSelected);
    TextLabel_->SetTextKey(ReportePalavraExtensions::ToTextKey(reason));
    return this;
}

// The stored word is what marks this option as a word and not a reason; the list tests it when the
// option is chosen. The label shows the word as it is, without a text key.
Handle<ReportePalavraOptionController> ReportePalavraOptionController::Init(const std::string& palavra,
                                                                            PalavraReportadaType reason,
                                                                            OnSelected optionSelected) {
    PalavraParaReportar_ = palavra;
    ReportReason_ = reason;
    OptionSelected_ = std::move(optionSelected);
    TextLabel_->SetText(palavra);
    return this;
}

void ReportePalavraOptionController::Select() {
    Toggle_->SetIsOn(true);
}

void ReportePalavraOptionController::Deselect() {
    Toggle_->SetIsOn(false);
}

// The toggle itself holds the state, so there is no second flag to keep in step.
bool ReportePalavraOptionController::IsSelected() const {
    return Toggle_->IsOn();
}

Handle<ReportePalavraListController> ReportePalavraListController::Init(
    std::vector<PalavraReportadaType> reasonValues, std::vector<Ref<Domain::IBaseResposta>> respostas) {
    Reasons_ = std::move(reasonValues);
    Respostas_ = std::move(respostas);
    // Stays disabled until the first choice, so nothing can be submitted without a reason.
    SubmitButton_->SetInteractable(false);
    ListarReportReasons();
    return this;
}

void ReportePalavraListController::ListarReportReasons() {
    Option option;
    for (const auto reason : Reasons_) {
        option = Instantiate(ReportePalavraOptionControllerTemplate_, Content_)
                     ->Init(reason, Bind(this, &ReportePalavraListController::OnSingleOptionSelected));
    }
    // Leaves the last line without a divider. The handle is still null when there were no reasons.
    if (option) option->DisableDivider();
}

void ReportePalavraListController::ListarPalavras() {
    // Must be read before the selection is cleared below, since it comes from the option that is
    // currently chosen.
    const auto reason = SelectedReportReason();
    const bool isCheckbox = reason == PalavraReportadaType::Duplicado;
    const Option& optionTemplate =
        isCheckbox ? ReportePalavraCheckboxControllerTemplate_ : ReportePalavraOptionControllerTemplate_;
    const auto onSelected = isCheckbox ? &ReportePalavraListController::OnMultiOptionsSelected
                                       : &ReportePalavraListController::OnSingleOptionSelected;

    Content_->DestroyChildren();
    // The chosen reason was among the children just destroyed. A handle left here would be
    // deselected at the first click on a word.
    CurrentSelectedOptionController_ = nullptr;
    MultiOptionsSelected_.clear();
    Option option;
    for (const auto& resposta : Respostas_) {
        option = Instantiate(optionTemplate, WordsContent_)->Init(resposta->Texto(), reason, Bind(this, onSelected));
    }
    if (option) option->DisableDivider();
    SubmitButton_->SetInteractable(false);
}

void ReportePalavraListController::OnSingleOptionSelected(const Option& option) {
    // A second click on the chosen option changes nothing, so a single choice can be moved but not
    // taken back.
    if (option == CurrentSelectedOptionController_) return;
    if (CurrentSelectedOptionController_) CurrentSelectedOptionController_->Deselect();
    CurrentSelectedOptionController_ = option;
    option->Select();
    SubmitButton_->SetInteractable(true);
    // Assigned rather than appended, so a new word replaces the earlier one. A reason has no word
    // and leaves the list as it is.
    if (!Strings::IsBlank(option->PalavraParaReportar())) MultiOptionsSelected_ = {option};
    // With one answer a reason is enough. With three, picking a reason gives false, and picking a
    // word afterwards gives true.
    CanReport_ = !MultiOptionsSelected_.empty() || Respostas_.size() < 2;
}

// Each click flips one option. CurrentSelectedOptionController_ stays null in this mode, and the
// vector keeps the order of ticking.
void ReportePalavraListController::OnMultiOptionsSelected(const Option& option) {
    if (option->IsSelected()) {
        option->Deselect();
        std::erase(MultiOptionsSelected_, option);
    } else {
        option->Select();
        MultiOptionsSelected_.push_back(option);
    }
    // A duplicate needs at least two words: the first tick gives false, the second true, and
    // unticking one gives false again.
    CanReport_ = MultiOptionsSelected_.size() > 1;
    SubmitButton_->SetInteractable(CanReport_);
}

PalavraReportadaType ReportePalavraListController::SelectedReportReason() const {
    // Ticked words come first because duplicates are tracked only there. All of them carry the
    // same reason, so the front one will do.
    if (!MultiOptionsSelected_.empty()) return MultiOptionsSelected_.front()->ReportReason();
    return CurrentSelectedOptionController_ ? CurrentSelectedOptionController_->ReportReason()
                                            : PalavraReportadaType::Unknown;
}

std::vector<std::string> ReportePalavraListController::SelectedPalavras() const {
    // Covers a single answer, where no word is ever picked. There must be at least one answer, as
    // at(0) throws on an empty list.
    if (MultiOptionsSelected_.empty()) return {Respostas_.at(0)->Texto()};
    std::vector<std::string> palavras;
    for (const auto& option : MultiOptionsSelected_) palavras.push_back(option->PalavraParaReportar());
    return palavras;
}

}  // namespace Velkor::Quillo::Controller
