/*
 * Resolves a skin id to its setup or its icon. Each skin type has a loader that indexes its list
 * by id, and the manager reaches the loaders through LoaderOf, which builds the indexes first, so
 * its callers need no preload step. A loader asked directly never builds its index: until
 * PreloadAssets has run, it treats each id as missing. Setup lookups fall back to the type's
 * default skin, while the manager's icon lookups check HasId first and give null instead.
 */
#include "quillo/view/skins/skins_manager.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/logging.h"
#include "engine/assets/assets.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(SkinImage, (), Sprite, Color, ImageType, Active);
FIELD_TABLE(CardBackground, (), MainBackground, Pattern, TextColor, TrashCanIconColor);
FIELD_TABLE(SkinHolder, (), BackgroundColor, TextColor);
FIELD_TABLE(BaseSkinSetup, ());
FIELD_TABLE(SkinSetupTheme, (BaseSkinSetup), UseDefaultBackground, BackgroundMain, BackgroundPattern, CardTopBackground,
            CardBottomBackground, CardInfoBackground, CardInfoHolder, CardBackgroundOutline, CardTooltipCoinBackground,
            TypingCursor, LetterHolder, TimerHolder, HandlerHolder, PowerUpButtons, OneWordIcon);
FIELD_TABLE(SkinSetupTimer, (BaseSkinSetup), (DudaImage, Required), (SfxDuda, Required));
FIELD_TABLE(SkinSetupFrame, (BaseSkinSetup), (BorderImage, Required));
FIELD_TABLE(Skin, (), (Id, Required), (SkinIcon, Required), (BaseSkinSetup, Required));
FIELD_TABLE(SkinsManagerAssetsLoader, (), DefaultSkin, SkinsList);
FIELD_TABLE(SkinsManager, (), (ThemeSkinsManagerAssetsLoader, Required), (TimerSkinsManagerAssetsLoader, Required),
            (FrameSkinsManagerAssetsLoader, Required));

const SkinHolder& SkinSetupTheme::GetColorScheme(HolderStyle holderStyle) const {
    switch (holderStyle) {
        case HolderStyle::Letter:
            return LetterHolder;
        case HolderStyle::Timer:
            return TimerHolder;
        case HolderStyle::Handler:
            return HandlerHolder;
        case HolderStyle::CardInfo:
            return CardInfoHolder;
        case HolderStyle::PowerUpButton:
            return PowerUpButtons;
        case HolderStyle::TypingCursor:
            return TypingCursor;
        case HolderStyle::OneWordIcon:
            return OneWordIcon;
    }
    // The switch names each enumerator and has no default, so only a value outside the enum, such
    // as a bad cast, gets here.
    throw ArgumentOutOfRangeError("holderStyle");
}

const CardBackground& SkinSetupTheme::GetCardBackground(BackgroundStyle backgroundStyle) const {
    switch (backgroundStyle) {
        case BackgroundStyle::Top:
            return CardTopBackground;
        case BackgroundStyle::Bottom:
            return CardBottomBackground;
        case BackgroundStyle::BottomInfo:
            return CardInfoBackground;
    }
    throw ArgumentOutOfRangeError("backgroundStyle");
}

void SkinsManagerAssetsLoader::PreloadAssets() {
    // The index is a snapshot: a skin added to SkinsList later stays unknown until
    // CreateDictionary runs again.
    if (!SkinsDictionary_) CreateDictionary();
}

void SkinsManagerAssetsLoader::CreateDictionary() {
    // Replaces an earlier index with an empty one, so a rebuild keeps no ids that have left the
    // list.
    SkinsDictionary_.emplace();
    // When two skins share an id the later one wins. DefaultSkin is not added, so HasId knows its
    // id only if the list holds it too.
    for (const Ref<Skin>& skin : SkinsList) (*SkinsDictionary_)[skin->Id] = skin;
}

Ref<Skin> SkinsManagerAssetsLoader::GetSkinById(const SkinId& id) const {
    const bool isMissing = !id || id->empty();
    if (isMissing || !SkinsDictionary_) {
        // The first flag tells that the id is missing, the second that the index is: an empty id
        // with the index built logs (True / False).
        Log::I(this, fmt::format("[SkinsPack] Id is null, using default skin. ({} / {})", isMissing ? "True" : "False",
                                 SkinsDictionary_ ? "False" : "True"));
        return DefaultSkin;
    }
    if (HasId(*id)) return SkinsDictionary_->at(*id);
    Log::I(this, "[SkinsPack] Id not found in dictionary, using default skin.");
    return DefaultSkin;
}

std::vector<std::string> SkinsManagerAssetsLoader::GetCollectibleIds() const {
    // Reads the list and not the index, so it keeps the list's order and any duplicates, and needs
    // no preload.
    return Lists::Select(SkinsList, [](const Ref<Skin>& skin) { return skin->Id; });
}

Ref<SkinsManager> SkinsManager::Default() {
    return Assets::Load<SkinsManager>("skins/skins");
}

Ref<BaseSkinSetup> SkinsManager::LoadSkinSetup(SkinType skinType, const SkinId& id) {
    // An undefined type gives null here, before LoaderOf could throw.
    return IsDefined(skinType) ? LoaderOf(skinType).LoadSkinSetup(id) : nullptr;
}

Ref<Sprite> SkinsManager::LoadSkinIcon(const std::string& id) {
    for (const SkinType type : EnumValues<SkinType>()) {
        if (LoaderOf(type).HasId(id)) return LoaderOf(type).LoadSkinIcon(id);
    }
    return nullptr;
}

Ref<Sprite> SkinsManager::LoadSkinIcon(SkinType skinType, const std::string& id) {
    // Unlike LoadSkinSetup, this does not filter the type: an undefined one throws from LoaderOf.
    return LoaderOf(skinType).HasId(id) ? LoaderOf(skinType).LoadSkinIcon(id) : nullptr;
}

SkinType SkinsManager::GetSkinTypeById(const std::string& id) {
    if (LoaderOf(SkinType::Frame).HasId(id)) return SkinType::Frame;
    // Theme is also the answer for an id that no loader has, so it does not prove that the id
    // exists.
    return LoaderOf(SkinType::Duda).HasId(id) ? SkinType::Duda : SkinType::Theme;
}

std::vector<std::string> SkinsManager::GetCollectibleIds(SkinType skinType) {
    return LoaderOf(skinType).GetCollectibleIds();
}

void SkinsManager::CheckPreloadAssetsLoader() {
    ThemeSkinsManagerAssetsLoader.PreloadAssets();
    FrameSkinsManagerAssetsLoader.PreloadAssets();
    TimerSkinsManagerAssetsLoader.PreloadAssets();
}

const SkinsManagerAssetsLoader& SkinsManager::LoaderOf(SkinType skinType) {
    // Builds all three indexes whichever type is asked for; after the first call this costs three
    // checks.
    CheckPreloadAssetsLoader();
    switch (skinType) {
        case SkinType::Theme:
            return ThemeSkinsManagerAssetsLoader;
        case SkinType::Duda:
            return TimerSkinsManagerAssetsLoader;
        case SkinType::Frame:
            return FrameSkinsManagerAssetsLoader;
    }
    throw ArgumentOutOfRangeError("skinType");
}

}  // namespace Velkor::Quillo::View
