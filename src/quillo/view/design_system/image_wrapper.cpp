/*
 * Places a child image within the wrapper's own rectangle, and builds the mesh of a sliced image
 * whose vertices carry a second set of coordinates. The start, a resize and an update of a linked
 * design view lead to UpdateImageSize, which resets the image's anchors and pivot and then
 * stretches or fits it. CanRun guards that path, since it also fetches the sprite and canvas that
 * the later steps use.
 */
#include "quillo/view/design_system/image_wrapper.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/canvas.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ImageWrapper, (Component), Image_, IgnoreMargin, ImageMargin, (DsImageView_, Optional),
            (DsSolidView_, Optional));
FIELD_TABLE(Image2Gradient, (Image));

bool ImageWrapper::UseFullStretch() const {
    return Image_->Type() == ImageType::Sliced || Image_->Type() == ImageType::Tiled;
}

// The sprite is fetched anew on each successful call, so a swapped one is measured correctly; the
// canvas is looked up once and kept.
bool ImageWrapper::CanRun() {
    if (!Image_ || !Image_->GetSprite()) return false;
    if (!Canvas_) Canvas_ = GetComponentInParent<Canvas>();
    if (!Canvas_) return false;
    SourceImage_ = Image_->GetSprite();
    return true;
}

void ImageWrapper::UpdateImageSize() {
    if (!CanRun()) return;
    // The reset comes first because the offsets, size and position set next are relative to these
    // anchors and this pivot.
    ResetImageProperties(UseFullStretch());
    UseFullStretch() ? Stretch(GetImageMargin()) : Fit(GetImageMargin());
}

void ImageWrapper::Stretch(const ImageInfoMargin& margin) {
    // With the anchors in the corners, offsets count from the wrapper's edges. Margins of 10 left
    // and 6 right make the image of a 100 wide wrapper run from -10 to 106.
    Image_->GetTransform()->SetOffsetMax({margin.Right, margin.Top});
    Image_->GetTransform()->SetOffsetMin({-margin.Left, -margin.Bottom});
}

void ImageWrapper::Fit(const ImageInfoMargin& margin) {
    // The smaller ratio lets the content fit both ways undistorted. A 120x100 sprite with a left
    // margin of 20 has 100x100 of content; in a 200x300 wrapper the scale is 2, the image 240x200,
    // and a shift of -20 centres the content.
    const Vector2 content = SourceImage_->Size() - Vector2(margin.Left + margin.Right, margin.Top + margin.Bottom);
    const Vector2 room = GetTransform()->Size() / content;
    const float scale = std::min(room.x, room.y);
    Image_->GetTransform()->SetSize(SourceImage_->Size() * scale);
    Image_->GetTransform()->SetAnchoredPosition(Vector2(margin.Right - margin.Left, margin.Top - margin.Bottom) *
                                                scale / 2.f);
}

void ImageWrapper::UpdateImageByDsImageView() {
    // A linked view without a margin sets it to zero; without a linked view the present margin
    // stays.
    if (DsImageView_) ImageMargin = DsImageView_->GetMargin().value_or(ImageInfoMargin());
    UpdateImageSize();
}

void ImageWrapper::UpdateImageByDsSolidView() {
    if (DsSolidView_) ImageMargin = DsSolidView_->GetMargin().value_or(ImageInfoMargin());
    UpdateImageSize();
}

void ImageWrapper::ResetImageProperties(bool stretch) {
    RectTransform& image = *Image_->GetTransform();
    image.SetAnchors(Vector2(stretch ? 0 : 0.5f), Vector2(stretch ? 1 : 0.5f));
    image.SetPivot(Vector2(0.5f));
    image.SetAnchoredPosition({0, 0});
    image.SetLocalScale(1);
}

std::optional<ImageWrapper::WrapperInfo> ImageWrapper::GetWrapperInfo() {
    if (!CanRun()) return std::nullopt;
    const float scale = GetFixedScale().x;
    const float stretch = scale * Image_->GetTransform()->Width() / SourceImage_->Size().x;
    return WrapperInfo{stretch > 1, stretch, scale};
}

Vector3 ImageWrapper::GetFixedScale() const {
    if (!Canvas_) return Vector3(1);
    const float canvasScale = Canvas_->GetTransform()->LocalScale().x;
    return (canvasScale > 1 ? canvasScale : 1 / canvasScale) * Image_->GetTransform()->WorldScale();
}

void ImageWrapper::OnStart() {
    if (!CanRun()) return;
    if (DsImageView_) DsImageView_->OnDesignUpdated.Add(Bind(this, &ImageWrapper::UpdateImageByDsImageView));
    if (DsSolidView_) DsSolidView_->OnDesignUpdated.Add(Bind(this, &ImageWrapper::UpdateImageByDsSolidView));
    UpdateImageSize();
}

void ImageWrapper::OnRectResized() {
    // Each call also resizes the image, so this works with no view linked. If both are, the solid
    // view's margin is applied last and stays.
    UpdateImageByDsImageView();
    UpdateImageByDsSolidView();
}

void ImageWrapper::OnDestroy() {
    if (DsImageView_) DsImageView_->OnDesignUpdated.Remove(Bind(this, &ImageWrapper::UpdateImageByDsImageView));
    if (DsSolidView_) DsSolidView_->OnDesignUpdated.Remove(Bind(this, &ImageWrapper::UpdateImageByDsSolidView));
}

void Image2Gradient::OnPopulateMesh(Mesh& mesh) {
    if (!IsDefined(Type())) return;
    Type() == ImageType::Sliced&& HasBorder() ? GenerateSlicedSprite(mesh) : Image::OnPopulateMesh(mesh);
}

void Image2Gradient::GenerateSlicedSprite(Mesh& mesh) const {
    const Rect rect = PixelAdjustedRect();
    // An empty rectangle would make the divisions by its size below meaningless.
    if (rect.IsEmpty()) return;
    const Vector2 adjustment = rect.Size() / GetTransform()->Size();
    const Vector4 border = GetSprite()->Border() / PixelsPerUnitMultiplier() * Vector4(adjustment, adjustment);
    const Rect inner = rect.Inset(FitBorders(border, rect.Size()));
    const Vector4 innerUv = GetSprite()->InnerUv();
    const std::array<Vector2, 4> marks{rect.Min(), inner.Min(), inner.Max(), rect.Max()};
    const std::array<Vector2, 4> uv{{{0, 0}, {innerUv.x, innerUv.y}, {innerUv.z, innerUv.w}, {1, 1}}};

    // A corner takes x from one mark and y from another, so four marks give a grid of 16 points.
    // Uv1 is the share of the whole rectangle: 20 units into a width of 200 gives 0.1, whichever
    // slice the vertex belongs to.
    const auto vertexAt = [&](int x, int y) -> Vertex {
        const Vector2 point(marks[x].x, marks[y].y);
        return {.Position = {point, 0},
                .Color = GetColor().ToBytes(),
                .Uv0 = {uv[x].x, uv[y].y, 0, 0},
                .Uv1 = {(point - rect.Min()) / rect.Size(), 0, 0},
                .Normal = {0, 0, 1}};
    };
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !FillCenter()) continue;
            mesh.AddQuad({vertexAt(x, y), vertexAt(x, y + 1), vertexAt(x + 1, y + 1), vertexAt(x + 1, y)});
        }
    }
}

}  // namespace Velkor::Quillo::View
