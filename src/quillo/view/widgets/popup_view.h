#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// A pop-up that can leave by flying to a target.
class PopupView : public Component {
    REFLECTED(PopupView);

public:
    void ShowPopup(Action<> onComplete = nullptr);
    /// `onCollectFeedback` runs on arrival.
    void Collect(const AnyObject& target, Action<> onCollectFeedback, Action<> onComplete);
    void HidePopup(Action<> onComplete = nullptr);

private:
    Handle<KinematorBase> KinematorSequencer_;
};

/// A row of dots that tells which of several pages is showing. It hides for a single page.
class PageDotsView : public Component {
    REFLECTED(PageDotsView);

public:
    void Show(int page, int pageCount);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    /// A template with the layouts Current and Other.
    Handle<DsLayoutChanger> DotTemplate_;
};

/// A pop-up with several pages.
class PopUpCarrousselView : public Component {
    REFLECTED(PopUpCarrousselView);

public:
    void ShowPopUp();
    /// An index past the end shows the last page.
    void ShowSinglePagePopUp(int index);
    /// Turns the page, calling `lastStep` at once if the new one is the last. From the last page it hides the pop-up
    /// and then calls `onComplete`.
    void ShowNextStep(const Action<>& lastStep, Action<> onComplete);
    void HidePopUp(Action<> onComplete);

    int StepIndex() const { return StepIndex_; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    bool IsOnLastPage() const { return StepIndex_ >= PageCount() - 1; }

private:
    std::vector<Handle<KinematorBase>> Pages() const;
    void ShowPage(int index);

    /// Left empty, the pages are the children of PageHolder.
    std::vector<Handle<KinematorBase>> KinemContentList_;
    Handle<GameObject> PageHolder_;
    Handle<KinematorBase> KinemPopUp_;
    Handle<PageDotsView> PageDots_;
    int StepIndex_ = 0;
};

/// The last page of the pop-up that explains finding friends among one's contacts.
class SynchContactsOnboardingCarrousselView : public Component {
    REFLECTED(SynchContactsOnboardingCarrousselView);

public:
    void SetupThirdCarroussel(bool successfull);

private:
    Handle<KinematorBase> SparklesKinem_;
    Handle<RectTransform> TopMaskRect_;
    Handle<GameObject> SuccessImage_;
    Handle<GameObject> FailureImage_;
};

/// The modal that invites the player to try a feature.
class NewFeatureInviteView : public Component {
    REFLECTED(NewFeatureInviteView);

public:
    NESTED_ENUM(ModalLayout, ZenShort = 0, ZenMedium, ZenLong, SecretWord, Consensus, Arcade, Marathon, Missions);

    void ShowModal(ModalLayout layout);
    void Hide(Action<> onComplete);
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutHelper> LayoutHelper_;
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
