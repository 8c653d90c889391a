#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/service/text/text_key.h"

namespace Velkor {
class Toggle;
}

namespace Velkor::Quillo::Domain {
class IBaseResposta;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

namespace ReportePalavraExtensions {
Service::TextKey ToTextKey(Domain::PalavraReportadaType reason);
}

/// One line of a word report: a reason, or a word to report for a reason. Its list decides whether it is ticked.
class ReportePalavraOptionController : public Component, public IPointerClickHandler {
    REFLECTED(ReportePalavraOptionController);

public:
    using OnSelected = Action<const Handle<ReportePalavraOptionController>&>;

    Handle<ReportePalavraOptionController> Init(Domain::PalavraReportadaType reason, OnSelected optionSelected);
    Handle<ReportePalavraOptionController> Init(const std::string& palavra, Domain::PalavraReportadaType reason,
                                                OnSelected optionSelected);
    void DisableDivider() { Divider_->SetActive(false); }
    void Select();
    void Deselect();
    bool IsSelected() const;

    /// Empty for a reason.
    const std::string& PalavraParaReportar() const { return PalavraParaReportar_; }
    Domain::PalavraReportadaType ReportReason() const { return ReportReason_; }

    void OnPointerClick(const PointerEvent&) override { OptionSelected_(this); }

private:
    Handle<Toggle> Toggle_;
    Handle<Engine::TextController> TextLabel_;
    Handle<GameObject> Divider_;

    std::string PalavraParaReportar_;
    Domain::PalavraReportadaType ReportReason_ = Domain::PalavraReportadaType::Unknown;
    OnSelected OptionSelected_;
};

/// The choices of a word report: first the reason and then, when there are several words, which of them.
class ReportePalavraListController : public Component {
    REFLECTED(ReportePalavraListController);

public:
    using Option = Handle<ReportePalavraOptionController>;

    Handle<ReportePalavraListController> Init(std::vector<Domain::PalavraReportadaType> reasonValues,
                                              std::vector<Ref<Domain::IBaseResposta>> respostas);
    /// Replaces the reasons by the words. Duplicates are ticked two or more at a time, all others one alone.
    void ListarPalavras();

    /// Nothing is left to choose.
    bool CanReport() const { return CanReport_; }
    Domain::PalavraReportadaType SelectedReportReason() const;
    /// In the order in which they were chosen; the first answer when none was.
    std::vector<std::string> SelectedPalavras() const;

private:
    void ListarReportReasons();
    void OnSingleOptionSelected(const Option& option);
    void OnMultiOptionsSelected(const Option& option);

    Option ReportePalavraOptionControllerTemplate_;
    Option ReportePalavraCheckboxControllerTemplate_;
    Handle<RectTransform> Content_;
    /// The words scroll, since they can be many.
    Handle<RectTransform> WordsContent_;
    Handle<Engine::ButtonController> SubmitButton_;

    Option CurrentSelectedOptionController_;
    std::vector<Option> MultiOptionsSelected_;
    std::vector<Domain::PalavraReportadaType> Reasons_;
    std::vector<Ref<Domain::IBaseResposta>> Respostas_;
    bool CanReport_ = false;
};

}  // namespace Velkor::Quillo::Controller
