/*
 * Runs pop-ups, their page dots and a modal by playing kinemation presets: Intro to show, Outro to
 * hide, with the caller's callback passed along. The carousel keeps its current page in
 * StepIndex_, which ShowPage sets; the dots and the last-page test read it, so ShowPage has to run
 * before them.
 */
#include "quillo/view/widgets/popup_view.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(PopupView, (Component), KinematorSequencer_);

void PopupView::ShowPopup(Action<> onComplete) {
    KinematorSequencer_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

void PopupView::Collect(const AnyObject& target, Action<> onCollectFeedback, Action<> onComplete) {
    // The target and the arrival callback have to be set before the Collect preset plays, since
    // that animation flies to them.
    KinematorSequencer_->SetDynamicAnimation(AnyObject(), target, std::move(onCollectFeedback));
    KinematorSequencer_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

void PopupView::HidePopup(Action<> onComplete) {
    KinematorSequencer_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

FIELD_TABLE(PageDotsView, (Component), DotTemplate_);

void PageDotsView::Show(int page, int pageCount) {
    SetActive(pageCount > 1);
    while (ChildCount() < pageCount) Instantiate(DotTemplate_, this);
    // Dots are kept for reuse: after five pages, a call for three hides the last two. Hidden dots
    // get a layout too, so every child needs a DsLayoutChanger.
    for (int i = 0; i < ChildCount(); ++i) {
        Child(i)->SetActive(i < pageCount);
        Child(i)->GetComponent<DsLayoutChanger>()->ChangeTo(i == page ? "Current" : "Other");
    }
}

void PageDotsView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, DotTemplate_, {"Current", "Other"});
}

FIELD_TABLE(PopUpCarrousselView, (Component), KinemContentList_, (PageHolder_, Optional), KinemPopUp_,
            (PageDots_, Optional));

std::vector<Handle<KinematorBase>> PopUpCarrousselView::Pages() const {
    // A filled list wins over the holder. Otherwise the holder's children are read anew at each
    // call, and those without a kinemator don't count as pages.
    if (!KinemContentList_.empty() || !PageHolder_) return KinemContentList_;
    std::vector<Handle<KinematorBase>> pages;
    for (const Handle<GameObject>& child : PageHolder_->Children()) {
        if (const auto page = child->GetComponent<KinematorBase>()) pages.push_back(page);
    }
    return pages;
}

void PopUpCarrousselView::ShowPopUp() {
    KinemPopUp_->PlayAnimation(KinemationPreset::Intro);
    ShowPage(0);
    if (PageDots_) PageDots_->Show(StepIndex_, PageCount());
}

void PopUpCarrousselView::ShowSinglePagePopUp(int index) {
    KinemPopUp_->PlayAnimation(KinemationPreset::Intro);
    ShowPage(std::min(index, PageCount() - 1));
    if (PageDots_) PageDots_->SetActive(false);
}

void PopUpCarrousselView::ShowNextStep(const Action<>& lastStep, Action<> onComplete) {
    // Tested before the turn, so `onComplete` is used only when the pop-up hides. With three
    // pages, a call on page 1 turns to page 2 and runs `lastStep`; the next call hides the pop-up.
    if (IsOnLastPage()) return HidePopUp(std::move(onComplete));

    Pages()[StepIndex_]->PlayAnimation(KinemationPreset::Outro);
    ShowPage(StepIndex_ + 1);
    if (PageDots_) PageDots_->Show(StepIndex_, PageCount());
    if (IsOnLastPage()) lastStep();
}

void PopUpCarrousselView::ShowPage(int index) {
    const auto pages = Pages();
    StepIndex_ = index;
    Lists::At(pages, index)->SetActive(true);
    pages[index]->PlayAnimation(KinemationPreset::Intro);
}

void PopUpCarrousselView::HidePopUp(Action<> onComplete) {
    KinemPopUp_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

FIELD_TABLE(SynchContactsOnboardingCarrousselView, (Component), SparklesKinem_, TopMaskRect_, SuccessImage_,
            FailureImage_);

void SynchContactsOnboardingCarrousselView::SetupThirdCarroussel(bool successfull) {
    constexpr float MaskTop = 0.9f;
    SuccessImage_->SetActive(successfull);
    FailureImage_->SetActive(!successfull);
    if (successfull) {
        // The sparkles play for a success only, and Attention waits for the end of Intro.
        SparklesKinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, [this] {
                                          SparklesKinem_->PlayAnimation(KinemationPreset::Attention);
                                      }));
    }
    // Done for either outcome; the x anchor keeps its value.
    TopMaskRect_->SetAnchorMax({TopMaskRect_->AnchorMax().x, MaskTop});
}

FIELD_TABLE(NewFeatureInviteView, (Component), LayoutHelper_, Kinemator_);

void NewFeatureInviteView::ShowModal(ModalLayout layout) {
    LayoutHelper_->ChangeTo(layout);
    Kinemator_->PlayAnimation(KinemationPreset::Intro);
}

void NewFeatureInviteView::Hide(Action<> onComplete) {
    Kinemator_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

void NewFeatureInviteView::OnValidate(std::vector<std::string>& problems) {
    Tamsel::Corvex::RequireLayouts<ModalLayout>(problems, LayoutHelper_);
}

}  // namespace Velkor::Quillo::View
