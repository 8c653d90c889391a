#pragma once

#include <string>
#include <vector>

#include "engine/render/canvas_group.h"
#include "engine/text/text_label.h"
#include "quillo/view/widgets/word_cloud_space.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

/// One word of a cloud, anchored at the cloud's centre and sized by its text.
class WordCloudItemView : public Component {
    REFLECTED(WordCloudItemView);

public:
    /// Also the names of the item's layouts.
    NESTED_ENUM(WordType, Normal = 0, Rare = 1);

    /// Calls back once, when the word's size has settled.
    void Setup(std::string text, WordType type, Action<> onDimensionChanged, bool showDebugBg);
    void Show(bool shown) { CanvasGroup_->SetAlpha(shown ? 1 : 0); }
    const std::string& GetText() const { return Text_->Text(); }

    /// The room that it takes, scaled and turned.
    Vector2 Size() const;
    void SetToVertical();
    void DecreaseSize();
    /// Puts its lower left corner at `position`, which is measured from that of the area.
    void SetPos(Vector2 position, const RectTransform& cloudArea);

private:
    void OnRectResized() override { LastDimension_ = GetTransform()->Size(); }
    void OnUpdate() override;
    Vector2 Turned(Vector2 size) const { return IsVertical_ ? Vector2(size.y, size.x) : size; }

    Handle<TextLabel> Text_;
    Handle<GameObject> DebugBg_;
    Handle<Tamsel::Corvex::DsLayoutChanger> DsLayoutChanger_;
    Handle<CanvasGroup> CanvasGroup_;

    Action<> OnDimesionChanged_;
    Vector2 LastDimension_{-1};
    bool IsVertical_ = false;
};

/// Scatters words over an area, every second one upright, each where it can be largest.
class WordCloudView : public Component {
    REFLECTED(WordCloudView);

public:
    struct WordConfig {
        WordCloudItemView::WordType WordType = WordCloudItemView::WordType::Normal;
        std::string Word;
    };

    /// The words appear a frame or two later. One for which no room is left stays hidden.
    void Setup(const std::vector<WordConfig>& words);

private:
    void OnItemMeasured();
    void Place(WordCloudItemView& item, WordCloudSpace& room) const;

    Handle<WordCloudItemView> ItemTemplate_;
    Handle<RectTransform> WordCloudRectTransform_;

    std::vector<Handle<WordCloudItemView>> WordCloudItemViewList_;
    std::size_t DimensionChangedCounter_ = 0;
};

}  // namespace Velkor::Quillo::View
