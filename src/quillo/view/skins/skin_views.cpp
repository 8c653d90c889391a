/*
 * Carries skin ids from a screen's setup down to the parts that show them. SkinsSetupView hands
 * each player's views the id that fits their type, and BaseSkinView::Setup loads the skin and
 * calls UpdateSkin if that succeeds. UpdateSkin then reads the loaded setup as its own kind and
 * passes pieces of it to the component views. SkinIconView stands apart: it loads just an icon and
 * sizes it by skin type.
 */
#include "quillo/view/skins/skin_views.h"

#include "base/field_table.h"
#include "quillo/view/skins/skin_component_views.h"

namespace Velkor::Quillo::View {
namespace {

// Frame and Duda are matched by name and any other type falls to the theme. The result refers to
// one of the arguments, so it must not outlive them.
template <class T>
const T& OfType(SkinType type, const T& theme, const T& timer, const T& frame) {
    return type == SkinType::Frame ? frame : type == SkinType::Duda ? timer : theme;
}

void SetupAll(const std::vector<Handle<BaseSkinView>>& views, const SkinId& theme, const SkinId& timer,
              const SkinId& frame) {
    for (const Handle<BaseSkinView>& view : views) {
        // The view's own type picks the id, so the order of the list does not matter and empty
        // entries are allowed. A view of type Duda gets the timer's id.
        if (view) view->Setup(OfType(view->SkinType(), theme, timer, frame));
    }
}

}  // namespace

FIELD_TABLE(BaseSkinView, (Component), SkinsManager_, UserType_);
FIELD_TABLE(SkinThemeView, (BaseSkinView), SkinComponentBackgroundViewList_, SkinComponentHolderViewList_);
FIELD_TABLE(SkinThemeCardView, (BaseSkinView), SkinComponentBackgroundViewList_, SkinComponentHolderViewList_,
            (OutlineImageView_, Optional), (TooltipCurrencyBgImageView_, Optional));
FIELD_TABLE(SkinTimerView, (BaseSkinView), DudaIcon_);
FIELD_TABLE(SkinFrameView, (BaseSkinView), (BorderImage_, Optional));
FIELD_TABLE(SkinsSetupView, (Component), PlayerSkins_, OpponentSkins_);
FIELD_TABLE(SkinIconView, (Component), SkinsManager_, IconImage_, IconRectTransform_, IconThemeSize_, IconDudaSize_,
            IconFrameSize_);

void BaseSkinView::Setup(View::SkinId skinId) {
    SkinId_ = std::move(skinId);
    BaseSkinSetup_ = SkinsManager_->LoadSkinSetup(SkinType(), SkinId_);
    // When loading fails the old look stays on screen, although SkinId_ and BaseSkinSetup_ have
    // already been replaced.
    if (BaseSkinSetup_) UpdateSkin();
}

void SkinThemeView::UpdateSkin() {
    // SetupAs relies on SkinType() having made Setup load a theme, so the type a view reports and
    // the setup it reads have to change together.
    const auto& theme = SetupAs<SkinSetupTheme>();
    for (const auto& holder : SkinComponentHolderViewList_) holder->SetSkin(theme);
    for (const auto& background : SkinComponentBackgroundViewList_) background->SetSkin(theme);
}

void SkinThemeCardView::UpdateSkin() {
    const auto& theme = SetupAs<SkinSetupTheme>();
    for (const auto& background : SkinComponentBackgroundViewList_) background->SetSkin(theme);
    for (const auto& holder : SkinComponentHolderViewList_) holder->SetSkin(theme);
    // These two are optional, so the same view serves cards without an outline or a tooltip.
    if (OutlineImageView_) OutlineImageView_->SetSkin(theme.CardBackgroundOutline);
    if (TooltipCurrencyBgImageView_) TooltipCurrencyBgImageView_->SetSkin(theme.CardTooltipCoinBackground);
}

void SkinTimerView::UpdateSkin() {
    DudaIcon_->SetSkin(SetupAs<SkinSetupTimer>().DudaImage);
}

void SkinFrameView::UpdateSkin() {
    if (BorderImage_) BorderImage_->SetSkin(SetupAs<SkinSetupFrame>().BorderImage);
}

// All six ids have the same type, so the compiler will not notice a swap: the order is theme,
// timer, frame, first for the player and then for the opponent.
void SkinsSetupView::Setup(const SkinId& playerThemeId, const SkinId& playerTimerId, const SkinId& playerFrameId,
                           const SkinId& opponentThemeId, const SkinId& opponentTimerId,
                           const SkinId& opponentFrameId) {
    SetupAll(PlayerSkins_, playerThemeId, playerTimerId, playerFrameId);
    SetupAll(OpponentSkins_, opponentThemeId, opponentTimerId, opponentFrameId);
}

void SkinIconView::Setup(const std::string& skinId) {
    // With only an id, the type is looked up as well, because Show needs it to choose the size.
    Show(SkinsManager_->GetSkinTypeById(skinId), SkinsManager_->LoadSkinIcon(skinId));
}

void SkinIconView::Setup(SkinType skinType, const std::string& skinId) {
    Show(skinType, SkinsManager_->LoadSkinIcon(skinType, skinId));
}

void SkinIconView::Show(SkinType skinType, Ref<Sprite> icon) {
    // The sizes have to follow OfType's order of theme, timer, frame, so a Duda icon gets
    // IconDudaSize_.
    IconRectTransform_->SetSizeDelta(OfType(skinType, IconThemeSize_, IconDudaSize_, IconFrameSize_));
    IconImage_->SetSprite(std::move(icon));
}

}  // namespace Velkor::Quillo::View
