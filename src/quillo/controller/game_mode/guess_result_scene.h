#pragma once

#include "quillo/controller/round_result/base_round_result.h"

namespace Velkor::Quillo::View {
class GuessResultSceneView;
}

namespace Velkor::Quillo::Controller {

/// What the secret-word and consensus result screens share: the prize, played on the XP panel or in the header, and
/// the interstitial on every way out.
class GuessResultScene : public RoundResultBaseScene {
    REFLECTED(GuessResultScene);

public:
    Task<> WillDisappear() override;
    void OnBackClick() override;

protected:
    virtual Domain::GameMode Mode() const = 0;
    /// Calls back whether there was an ad or not.
    virtual void ShowModeInterstitial(Action<> then) = 0;

    /// While the screen loads. `prize` is null when the match earned nothing.
    void PreparePrize(Ref<Domain::PremiacaoRecebida> prize, const Ref<Domain::DoubleXpRewardedInfo>& doubleXp,
                      Domain::OriginXpRoad origin);
    /// Brings the header and the screen in, and plays the prize.
    void ShowResult();
    void GoToHome();

    bool CanBackClick = true;

private:
    void OnLevelUpAnimationEnded() override;

    Handle<View::GuessResultSceneView> View_;
};

}  // namespace Velkor::Quillo::Controller
