#pragma once

#include <string>
#include <vector>

#include "quillo/view/skins/skins_manager.h"

namespace Velkor::Quillo::View {

class SkinComponentBackgroundView;
class SkinComponentCardBackgroundView;
class SkinComponentHolderView;
class SkinComponentImageView;

NAMED_ENUM(UserType, None = 0, Player = 1, Opponent = 2);

/// Shows a skin of one type.
class BaseSkinView : public Component {
    REFLECTED(BaseSkinView);

public:
    /// A missing or unknown id shows the type's default skin.
    void Setup(View::SkinId skinId);
    virtual View::SkinType SkinType() const = 0;

    /// The id that was applied last.
    const View::SkinId& SkinId() const { return SkinId_; }

protected:
    virtual void UpdateSkin() {}

    template <class T>
    const T& SetupAs() const {
        return *BaseSkinSetup_.Cast<T>();
    }

private:
    Ref<SkinsManager> SkinsManager_ = SkinsManager::Default();
    /// Whose skin it shows; a note for designers.
    UserType UserType_ = UserType::None;
    Ref<BaseSkinSetup> BaseSkinSetup_;
    View::SkinId SkinId_;
};

/// The theme of a screen, or of one player's side of it.
class SkinThemeView : public BaseSkinView {
    REFLECTED(SkinThemeView);

public:
    View::SkinType SkinType() const override { return View::SkinType::Theme; }

protected:
    void UpdateSkin() override;

private:
    std::vector<Handle<SkinComponentBackgroundView>> SkinComponentBackgroundViewList_;
    std::vector<Handle<SkinComponentHolderView>> SkinComponentHolderViewList_;
};

/// The theme of a player's card.
class SkinThemeCardView : public BaseSkinView {
    REFLECTED(SkinThemeCardView);

public:
    View::SkinType SkinType() const override { return View::SkinType::Theme; }

protected:
    void UpdateSkin() override;

private:
    std::vector<Handle<SkinComponentCardBackgroundView>> SkinComponentBackgroundViewList_;
    std::vector<Handle<SkinComponentHolderView>> SkinComponentHolderViewList_;
    Handle<SkinComponentImageView> OutlineImageView_;
    Handle<SkinComponentImageView> TooltipCurrencyBgImageView_;
};

class SkinTimerView : public BaseSkinView {
    REFLECTED(SkinTimerView);

public:
    View::SkinType SkinType() const override { return View::SkinType::Duda; }
    /// The duda sound of the skin that Setup applied.
    Ref<AudioClip> GetSfx() const { return SetupAs<SkinSetupTimer>().SfxDuda; }

protected:
    void UpdateSkin() override;

private:
    Handle<SkinComponentImageView> DudaIcon_;
};

class SkinFrameView : public BaseSkinView {
    REFLECTED(SkinFrameView);

public:
    View::SkinType SkinType() const override { return View::SkinType::Frame; }

protected:
    void UpdateSkin() override;

private:
    Handle<SkinComponentImageView> BorderImage_;
};

/// Gives each skin view of a screen its player's skin of its type.
class SkinsSetupView : public Component {
    REFLECTED(SkinsSetupView);

public:
    void Setup(const SkinId& playerThemeId, const SkinId& playerTimerId, const SkinId& playerFrameId,
               const SkinId& opponentThemeId, const SkinId& opponentTimerId, const SkinId& opponentFrameId);

private:
    std::vector<Handle<BaseSkinView>> PlayerSkins_;
    std::vector<Handle<BaseSkinView>> OpponentSkins_;
};

/// A skin's picture in lists and prizes.
class SkinIconView : public Component {
    REFLECTED(SkinIconView);

public:
    void Setup(const std::string& skinId);
    /// For callers that know the type: the three default skins share their id.
    void Setup(SkinType skinType, const std::string& skinId);

private:
    void Show(SkinType skinType, Ref<Sprite> icon);

    Ref<SkinsManager> SkinsManager_ = SkinsManager::Default();
    Handle<Image> IconImage_;
    Handle<RectTransform> IconRectTransform_;
    Vector2 IconThemeSize_{0};
    Vector2 IconDudaSize_{0};
    Vector2 IconFrameSize_{0};
};

}  // namespace Velkor::Quillo::View
