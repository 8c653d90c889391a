#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/image.h"

namespace Velkor::Quillo::View {

struct SkinImage {
    REFLECTED(SkinImage);

    /// When false the image is hidden, and nothing else counts.
    bool Active = true;
    /// Without one, the image keeps its own sprite and type.
    Ref<Velkor::Sprite> Sprite;
    Velkor::Color Color;
    Velkor::ImageType ImageType = Velkor::ImageType::Simple;
};

struct CardBackground {
    REFLECTED(CardBackground);

    SkinImage MainBackground;
    SkinImage Pattern;
    Color TextColor;
    Color TrashCanIconColor;
};

struct SkinHolder {
    REFLECTED(SkinHolder);

    Color BackgroundColor;
    Color TextColor;
};

NAMED_ENUM(HolderStyle, Letter = 0, Timer = 1, Handler = 2, CardInfo = 3, PowerUpButton = 4, TypingCursor = 5,
           OneWordIcon = 6);
NAMED_ENUM(BackgroundStyle, Top = 0, Bottom = 1, BottomInfo = 2);

class BaseSkinSetup : public virtual Object {
    REFLECTED(BaseSkinSetup);
};

/// Restyles a player's side of the match screens, and their cards.
class SkinSetupTheme : public BaseSkinSetup {
    REFLECTED(SkinSetupTheme);

public:
    const SkinHolder& GetColorScheme(HolderStyle holderStyle) const;
    const CardBackground& GetCardBackground(BackgroundStyle backgroundStyle) const;

    /// The screen shows a background of its own in place of the next two.
    bool UseDefaultBackground = false;
    SkinImage BackgroundMain;
    SkinImage BackgroundPattern;
    CardBackground CardTopBackground;
    CardBackground CardBottomBackground;
    CardBackground CardInfoBackground;
    SkinHolder CardInfoHolder;
    SkinImage CardBackgroundOutline;
    SkinImage CardTooltipCoinBackground;
    SkinHolder TypingCursor;
    SkinHolder LetterHolder;
    SkinHolder TimerHolder;
    SkinHolder HandlerHolder;
    SkinHolder PowerUpButtons;
    SkinHolder OneWordIcon;
};

/// The clock of a round and the sound of its duda.
class SkinSetupTimer : public BaseSkinSetup {
    REFLECTED(SkinSetupTimer);

public:
    SkinImage DudaImage;
    Ref<AudioClip> SfxDuda;
};

/// The border around an avatar.
class SkinSetupFrame : public BaseSkinSetup {
    REFLECTED(SkinSetupFrame);

public:
    SkinImage BorderImage;
};

/// What a collectible looks like.
struct Skin {
    REFLECTED(Skin);

    const Ref<View::BaseSkinSetup>& GetSkinSetup() const { return BaseSkinSetup; }

    /// The collectible's identifier on the server.
    std::string Id;
    Ref<Sprite> SkinIcon;
    Ref<View::BaseSkinSetup> BaseSkinSetup;
};

/// A collectible's identifier. Absent or empty, it stands for the default skin.
using SkinId = std::optional<std::string>;

/// The skins of one type.
class SkinsManagerAssetsLoader {
    REFLECTED(SkinsManagerAssetsLoader);

public:
    /// Builds the index, unless there is one.
    void PreloadAssets();
    void CreateDictionary();
    /// False until the index is built.
    bool HasId(const std::string& id) const { return SkinsDictionary_ && SkinsDictionary_->contains(id); }

    // An unknown id gives the default skin, and a line in the log.
    Ref<Skin> GetSkinById(const SkinId& id) const;
    Ref<BaseSkinSetup> LoadSkinSetup(const SkinId& id) const { return GetSkinById(id)->GetSkinSetup(); }
    Ref<Sprite> LoadSkinIcon(const SkinId& id) const { return GetSkinById(id)->SkinIcon; }

    std::vector<std::string> GetCollectibleIds() const;

    Ref<Skin> DefaultSkin;
    std::vector<Ref<Skin>> SkinsList;

private:
    std::optional<std::unordered_map<std::string, Ref<Skin>>> SkinsDictionary_;
};

/// The catalogue of skins.
class SkinsManager {
    REFLECTED(SkinsManager);

public:
    NESTED_ENUM(SkinType, Theme = 0, Duda = 1, Frame = 2);

    /// The game's: skins/skins.yaml.
    static Ref<SkinsManager> Default();

    /// Null only for an unknown type.
    Ref<BaseSkinSetup> LoadSkinSetup(SkinType skinType, const SkinId& id);
    /// From the first of themes, timers and frames that has the id; null when none has.
    Ref<Sprite> LoadSkinIcon(const std::string& id);
    /// For ids that several types have, as they all have "default".
    Ref<Sprite> LoadSkinIcon(SkinType skinType, const std::string& id);
    /// Frames are asked first and then timers; the rest are themes.
    SkinType GetSkinTypeById(const std::string& id);
    std::vector<std::string> GetCollectibleIds(SkinType skinType);
    void CheckPreloadAssetsLoader();

    SkinsManagerAssetsLoader ThemeSkinsManagerAssetsLoader;
    SkinsManagerAssetsLoader TimerSkinsManagerAssetsLoader;
    SkinsManagerAssetsLoader FrameSkinsManagerAssetsLoader;

private:
    const SkinsManagerAssetsLoader& LoaderOf(SkinType skinType);
};

using SkinType = SkinsManager::SkinType;

}  // namespace Velkor::Quillo::View
