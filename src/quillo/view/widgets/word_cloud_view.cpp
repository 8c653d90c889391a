/*
 * Builds one hidden item per word, waits until the items have reported a settled size, then places
 * them in list order. The wait is needed because an item's size comes from the layout of its text.
 * Placing takes the best free rectangle, shrinks the word until it fits, picks a random spot
 * inside and marks it occupied, so earlier words choose from an emptier cloud.
 */
#include "quillo/view/widgets/word_cloud_view.h"

#include <utility>

#include "base/field_table.h"
#include "base/random.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(WordCloudItemView, (Component), Text_, DebugBg_, DsLayoutChanger_, CanvasGroup_);
FIELD_TABLE(WordCloudView, (Component), ItemTemplate_, WordCloudRectTransform_);

void WordCloudItemView::Setup(std::string text, WordType type, Action<> onDimensionChanged, bool showDebugBg) {
    Text_->SetPlainText(std::move(text));
    DsLayoutChanger_->ChangeTo(type);
    DebugBg_->SetActive(showDebugBg);
    OnDimesionChanged_ = std::move(onDimensionChanged);
    // No real size is -1, so an old measurement cannot trigger the callback before the new text
    // has resized the item.
    LastDimension_ = Vector2(-1);
}

void WordCloudItemView::OnUpdate() {
    if (Approximately(GetTransform()->Size(), LastDimension_)) std::exchange(OnDimesionChanged_, nullptr)();
}

Vector2 WordCloudItemView::Size() const {
    return Turned(GetTransform()->Size() * Vector2(GetTransform()->LocalScale()));
}

void WordCloudItemView::SetToVertical() {
    IsVertical_ = true;
    GetTransform()->SetAngle(-90);
}

void WordCloudItemView::DecreaseSize() {
    constexpr float ShrinkFactor = 0.75f;
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * ShrinkFactor);
}

void WordCloudItemView::SetPos(Vector2 position, const RectTransform& cloudArea) {
    // In an area of 400 by 300, an unturned word of 100 by 20 with a centred pivot, put at 0, 0,
    // is anchored at -150, -140.
    GetTransform()->SetAnchoredPosition(position - cloudArea.Size() / 2.f + Size() * Turned(GetTransform()->Pivot()));
}

void WordCloudView::Setup(const std::vector<WordConfig>& words) {
    for (const auto& item : std::exchange(WordCloudItemViewList_, {})) item->DestroyObjectNow();
    DimensionChangedCounter_ = 0;
    for (const WordConfig& word : words) {
        const auto item = Instantiate(ItemTemplate_, WordCloudRectTransform_);
        item->Setup(word.Word, word.WordType, Bind(this, &WordCloudView::OnItemMeasured), false);
        // Hidden by its alpha, the item stays active and can still be measured.
        item->Show(false);
        WordCloudItemViewList_.push_back(item);
    }
}

void WordCloudView::OnItemMeasured() {
    if (++DimensionChangedCounter_ != WordCloudItemViewList_.size()) return;
    WordCloudSpace room(WordCloudRectTransform_->Size());
    for (std::size_t i = 0; i < WordCloudItemViewList_.size(); ++i) {
        // Turned before placing, because Size then swaps width and height for the search.
        if (i % 2 == 1) WordCloudItemViewList_[i]->SetToVertical();
        Place(*WordCloudItemViewList_[i], room);
    }
}

void WordCloudView::Place(WordCloudItemView& item, WordCloudSpace& room) const {
    const std::optional<Rect> space = room.BestFor(item.Size());
    if (!space) return;
    item.Show(true);
    while (item.Size().x > space->Width || item.Size().y > space->Height) item.DecreaseSize();

    const Vector2 size = item.Size();
    // The loop above made the word fit, so the range is not negative: a space 100 wide and a word
    // 84 wide leave 0 to 16.
    const float x = space->X + Random::Shared().Range(0, space->Width - size.x);
    const float y = space->Y + Random::Shared().Range(0, space->Height - size.y);
    item.SetPos({x, y}, *WordCloudRectTransform_);
    room.Occupy({x, y, size.x, size.y});
}

}  // namespace Velkor::Quillo::View
