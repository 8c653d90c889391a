#include "engine/render/renderer.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "base/errors.h"
#include "base/files.h"
#include "base/logging.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Velkor {
namespace {

/// Behind everything, unless the main camera has a colour.
constexpr Color DefaultBackground = Color::FromRgb(0x2B1740);
constexpr float FaintestVisibleOpacity = 1.f / 512;
/// Effects capture their content as they start, often the same content again, and drawing it waits for the graphics
/// card. Captures up to this many pixels are kept, this many of them.
constexpr long long LargestKeptCapture = 256 * 256;
constexpr std::size_t MostKeptCaptures = 8;
/// Where graphics that moved under one mask changed in places that lie apart, those are taken as one area while that
/// holds at most this many times their pixels.
constexpr long long MostJoinedPerChanged = 2;

/// Each term only grows, so the sum changes whenever one of them does.
std::uint64_t VisibleRevision() {
    return Stage::Revision() + Material::ChangeCount() + Texture::LatestVersion();
}

/// A list with its textures replaced by their versions, which no other texture or content shares, so that keeping it
/// keeps no texture alive.
std::pair<DrawList, std::vector<std::uint64_t>> WithoutTextures(DrawList list) {
    std::vector<std::uint64_t> versions;
    const auto take = [&versions](Ref<Texture>& texture) {
        versions.push_back(texture ? texture->Version() : 0);
        texture = nullptr;
    };
    for (DrawBatch& batch : list.Batches) {
        take(batch.Picture);
        for (Ref<Texture>& texture : batch.MaterialTextures) take(texture);
    }
    return {std::move(list), std::move(versions)};
}

/// Gives the places in the atlas that the list reads as which of the drawings painted holds each, and where in it:
/// a record's sprite rectangle as the drawing's number, and the corners of a text's quads, whose rectangle is the whole
/// atlas, as the drawing's number and the corner's texel in it. The drawings are those that `used` lists, in the order
/// in which the painting first used them, and go to `drawings`. False when a place is none of theirs.
bool TakeOutAtlasPlaces(DrawList& list, const std::vector<std::pair<Atlas::Key, Atlas::Region>>& used,
                        std::vector<Atlas::Key>& drawings) {
    const Atlas& atlas = Atlas::Instance();
    const auto side = static_cast<float>(atlas.Side());
    std::vector<Atlas::Region> regions;
    for (const auto& [key, region] : used) {
        if (std::ranges::find(drawings, key) != drawings.end()) continue;
        drawings.push_back(key);
        regions.push_back(region);
    }
    constexpr Vector4 WholeAtlas(0, 0, 1, 1);
    std::vector<bool> readsWholeAtlas(list.Items.size());
    for (std::size_t index = 0; index < list.Items.size(); ++index) {
        DrawItem& item = list.Items[index];
        if (item.Source != DrawItem::AtlasSource) continue;
        if (item.SpriteRect == WholeAtlas) {
            readsWholeAtlas[index] = true;
            continue;
        }
        const auto holder = std::ranges::find_if(
            regions, [&](const Atlas::Region& region) { return atlas.Coordinates(region) == item.SpriteRect; });
        if (holder == regions.end()) return false;
        item.SpriteRect = Vector4(static_cast<float>(holder - regions.begin()), 0, 0, 0);
    }
    for (DrawVertex& vertex : list.Vertices) {
        if (vertex.Item >= list.Items.size() || !readsWholeAtlas[vertex.Item]) continue;
        // The corners of regions, which lie on whole texels, and apart, since each has a clear frame of its own.
        const Vector2 texel = Vector2(vertex.Uv0) * side;
        const auto holder = std::ranges::find_if(regions, [&](const Atlas::Region& region) {
            const Vector2 from(region.Position);
            const Vector2 to(region.Position + region.Size);
            return from.x <= texel.x && texel.x <= to.x && from.y <= texel.y && texel.y <= to.y;
        });
        if (holder == regions.end()) return false;
        const Vector2 within = texel - Vector2(holder->Position);
        vertex.Uv0 = Vector4(within, static_cast<float>(holder - regions.begin()), vertex.Uv0.w);
    }
    return true;
}

Color ScreenBackground() {
    const Handle<Camera> camera = Camera::Main();
    return camera && camera->BackgroundColor().A > 0 ? camera->BackgroundColor().WithAlpha(1) : DefaultBackground;
}

/// Paints one graphic into the list that the painter adds to; false when it failed.
///
/// A graphic too faint to see is painted clear, which no shader draws, so that the list keeps its shape while the
/// graphic fades in or out and only its own run is painted again. Where that would start a batch or bring a picture
/// of its own, it is left out, as it draws nothing and should cost no draw call. Nor does it ask for another frame:
/// what it drew provisionally is painted again with the next frame that comes.
bool PaintGraphic(Painter& painter, DrawList& list, const DrawnGraphic& graphic) {
    const bool isFaint = graphic.Where.Opacity < FaintestVisibleOpacity;
    const std::size_t items = list.Items.size();
    const std::size_t vertices = list.Vertices.size();
    const std::size_t indices = list.Indices.size();
    const std::size_t batches = list.Batches.size();
    // A graphic joins the last batch, which it may give a picture, or starts others.
    const bool hadPicture = batches > 0 && list.Batches.back().Picture;
    const bool wanted = painter.WantsAnotherFrame();
    bool painted = true;
    try {
        graphic.Source->Draw(painter, graphic.Where);
    } catch (const std::exception& error) {
        if (!isFaint) {
            Log::E(graphic.Source, error);
            return false;
        }
        painted = false;
    }
    if (!isFaint) return true;
    painter.KeepWish(wanted);
    const bool keepsBatches = list.Batches.size() == batches &&
                              (batches == 0 || static_cast<bool>(list.Batches.back().Picture) == hadPicture);
    if (painted && keepsBatches) {
        for (auto vertex = list.Vertices.begin() + static_cast<std::ptrdiff_t>(vertices); vertex != list.Vertices.end();
             ++vertex)
            vertex->Color = {};
        return true;
    }
    list.Items.resize(items);
    list.Vertices.resize(vertices);
    list.Indices.resize(indices);
    list.Batches.resize(batches);
    if (batches > 0 && !hadPicture) list.Batches.back().Picture = nullptr;
    return true;
}

/// For pictures that are taken in the middle of a frame.
void SettleLayout() {
    Canvas::FitAll();
    Stage::Current().Phase(FramePhase::Layout).Invoke();
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return Stage::Current().System<Renderer>();
}

Bitmap Renderer::CaptureScreen() {
    SettleLayout();
    return Capture(ScreenDrawOrder(), Screen::Current().Size(), ScreenBackground());
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
    const std::vector<std::uint8_t> png = CaptureScreen().EncodePng();
    Files::Write(pngFile, {reinterpret_cast<const char*>(png.data()), png.size()});
}

Bitmap Renderer::CaptureCamera(const Camera& camera) {
    SettleLayout();
    return Capture(CameraDrawOrder(camera), camera.View().PixelSize, camera.BackgroundColor());
}

bool Renderer::NeedsFrame() const {
    return WantsAnotherFrame_ || BuiltRevision_ != VisibleRevision();
}

const DrawList& Renderer::BuildFrame() {
    const std::uint64_t placement = Stage::PlacementRevision();
    std::vector<DrawnGraphic>& graphics = Painted_;
    ScreenDrawOrder(KeptOrder_, graphics, OrderChanges_);
    if (ChecksFrames_) {
        std::vector<DrawnGraphic> walkedWhole = ScreenDrawOrder();
        if (graphics != walkedWhole) {
            ++FramesUnlikeWhole_;
            Log::E(this,
                   InvalidOperationError(
                       "The graphics found by keeping what the last walk found differ from those of the whole tree."));
            if (OrderChanges_.KnowsPlaces) {
                // The frame is then compared whole with the one before.
                std::vector<DrawnGraphic> before = graphics;
                for (std::size_t i = 0; i < OrderChanges_.Places.size(); ++i)
                    before[OrderChanges_.Places[i]] = OrderChanges_.Before[i];
                OrderChanges_.Before = std::move(before);
                OrderChanges_.Places.clear();
                OrderChanges_.KnowsPlaces = false;
            }
            graphics = std::move(walkedWhole);
        }
    }
    const auto expected = ChecksFrames_ ? PaintForComparison(graphics) : std::nullopt;
    std::optional<bool> wantsAnother = PaintChanges(graphics);
    const bool paintedChanges = wantsAnother.has_value();
    if (!wantsAnother) {
        // The list as it was stays for finding where the new one differs, unless an older one already does.
        if (!std::exchange(HasBase_, true)) std::swap(Base_, List_);
        wantsAnother = Paint(List_, graphics, false, true, &Runs_);
        Rewritten_.reset();
        ++FramesPaintedWhole_;
        const Atlas& atlas = Atlas::Instance();
        PaintedFrom_ = {atlas.Generation(), Material::ChangeCount(), Texture::LatestVersion()};
    }
    PaintedPlacement_ = placement;
    WantsAnotherFrame_ = *wantsAnother;
    BuiltRevision_ = VisibleRevision();
    if (paintedChanges && expected && (expected->first != List_ || expected->second != WantsAnotherFrame_)) {
        ++FramesUnlikeWhole_;
        Log::E(this,
               InvalidOperationError("A frame that repainted what changed differs from the same frame painted whole."));
    }
    return List_;
}

bool Renderer::DrawFrame(glm::ivec2 origin, bool always) {
    BuildFrame();
    return DrawBuiltFrame(origin, always);
}

bool Renderer::DrawBuiltFrame(glm::ivec2 origin, bool always) {
    const DrawnFrame frame{origin, Screen::Current().Size(), ScreenBackground(), Texture::LatestVersion()};
    // Pictures may change behind the same coordinates, but only by way of the atlas or a texture's version.
    const bool drawsWhole = always || Drawn_ != frame;
    if (drawsWhole) {
        HasBase_ = false;
    } else {
        SettleChanges(frame.Size);
    }
    const bool draws = drawsWhole || Atlas::Instance().HasChanges() || IsUnlikeDrawn_;
    if (draws) {
        // The device draws again only where the list has changed, unless the pictures it draws from have.
        std::optional<ChangedAreas>& changed = ToDraw_;
        if (drawsWhole || !Unseen_) {
            changed.reset();
        } else if (changed) {
            *changed = *Unseen_;
        } else {
            changed.emplace(*Unseen_);
        }
        if (changed) changed->ClampTo(frame.Size);
        GraphicsDevice& device = GraphicsDevice::Current();
        device.CheckParts(ChecksFrames_);
        const int unlikeBefore = device.PartsUnlikeWhole();
        device.Present(List_, origin, frame.Size, frame.Background, changed, Rewritten_ ? &*Rewritten_ : nullptr);
        if (Rewritten_) {
            Rewritten_->Clear();
        } else {
            Rewritten_.emplace();
        }
        if (device.PartsUnlikeWhole() != unlikeBefore) {
            ++FramesUnlikeWhole_;
            Log::E(this,
                   InvalidOperationError("A frame drawn again in parts differs from the same parts drawn whole."));
        }
        Drawn_ = frame;
        ++DrawnFrames_;
    }
    if (Unseen_) {
        Unseen_->Clear();
    } else {
        Unseen_.emplace();
    }
    IsUnlikeDrawn_ = false;
    if (const Handle<Camera> camera = Camera::Main()) Camera::FinishedRendering().Invoke(camera);
    return draws;
}

const std::vector<DrawnGraphic>* Renderer::LatestDrawOrder() const {
    return PaintedPlacement_ == Stage::PlacementRevision() ? &Painted_ : nullptr;
}

void Renderer::NoteScrolling() {
    ScrollingFrame_ = Time::FrameCount();
}

bool Renderer::IsScrolling() const {
    return ScrollingFrame_ == Time::FrameCount();
}

void Renderer::SettleChanges(glm::ivec2 size) {
    if (!std::exchange(HasBase_, false) || Base_ == List_) return;
    if (!Unseen_) {
        IsUnlikeDrawn_ = true;
        return;
    }
    const std::optional<ChangedAreas> changes = ChangedArea(Base_, List_, size);
    // Triangles that changed but show nothing, such as those of a drawing faded out that turns, need no drawing.
    if (changes && changes->Areas().empty()) return;
    IsUnlikeDrawn_ = true;
    NoteChanges(changes);
}

void Renderer::NoteChanges(const std::optional<ChangedAreas>& changes) {
    if (!changes) {
        Unseen_.reset();
        return;
    }
    NoteChanges(*changes);
}

void Renderer::NoteChanges(const ChangedAreas& changes) {
    if (!Unseen_) return;
    for (const PixelArea& area : changes.Areas()) Unseen_->Include(area);
}

bool Renderer::Paint(DrawList& list, const std::vector<DrawnGraphic>& graphics, bool isStill, bool isScreen,
                     std::vector<PaintedRun>* runs) {
    Atlas& atlas = Atlas::Instance();
    const auto paintOnce = [&] {
        atlas.BeginPainting();
        list.Clear();
        if (runs) runs->clear();
        Painter painter(list, isStill, IsScrolling());
        for (const DrawnGraphic& graphic : graphics) {
            if (!runs) {
                PaintGraphic(painter, list, graphic);
                continue;
            }
            PaintedRun& run = runs->emplace_back(PaintedRun{
                .Source = graphic.Source,
                .Revision = graphic.Source->Revision(),
                .FirstItem = static_cast<std::uint32_t>(list.Items.size()),
                .FirstVertex = static_cast<std::uint32_t>(list.Vertices.size()),
                .FirstIndex = static_cast<std::uint32_t>(list.Indices.size()),
                .BatchBefore = static_cast<int>(list.Batches.size()) - 1,
                .HadPictureBefore = !list.Batches.empty() && list.Batches.back().Picture,
            });
            const bool painted = PaintGraphic(painter, list, graphic);
            run.EndItem = static_cast<std::uint32_t>(list.Items.size());
            run.EndVertex = static_cast<std::uint32_t>(list.Vertices.size());
            run.EndIndex = static_cast<std::uint32_t>(list.Indices.size());
            run.NewBatches = static_cast<int>(list.Batches.size()) - 1 - run.BatchBefore;
            run.HasPictureAtEnd = !list.Batches.empty() && list.Batches.back().Picture;
            run.MustPaintAgain = !painted || painter.GraphicWantsAnotherFrame();
        }
        painter.Finish();
        return painter.WantsAnotherFrame();
    };

    // A full atlas is first rid of what earlier frames left, and only grows when this frame alone is too much. A grown
    // one that the screen hardly uses any more gives its memory back.
    bool wantsAnother = paintOnce();
    if (isScreen && atlas.IsRoomy()) {
        atlas.Shrink();
        wantsAnother |= paintOnce();
    }
    for (const auto makeRoom : {&Atlas::Clear, &Atlas::Grow}) {
        if (!atlas.HasOverflowed()) break;
        (atlas.*makeRoom)();
        wantsAnother |= paintOnce();
    }
    return wantsAnother;
}

bool Renderer::FindChanges(const std::vector<DrawnGraphic>& graphics, std::vector<Change>& changed) const {
    changed.clear();
    const Atlas& atlas = Atlas::Instance();
    const DrawOrderChanges& order = OrderChanges_;
    const std::size_t painted = order.KnowsPlaces ? graphics.size() : order.Before.size();
    if (!PaintedFrom_ || atlas.HasOverflowed() || graphics.size() != painted || Runs_.size() != painted) return false;
    if (*PaintedFrom_ != Sources{atlas.Generation(), Material::ChangeCount(), Texture::LatestVersion()}) return false;
    // A graphic's revision lies with the graphic, wherever that is in memory, so only those listed as revised are read.
    const auto mayBeRevised = [this](const Graphic* graphic) {
        return !KnowsRevised_ || std::ranges::binary_search(Revised_, graphic);
    };
    // Where the walk tells which places it changed, the others hold what was painted there, and only the runs are
    // read for them.
    std::size_t next = 0;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const DrawnGraphic* before = nullptr;
        if (!order.KnowsPlaces) {
            before = &order.Before[i];
        } else if (next < order.Places.size() && order.Places[next] == i) {
            before = &order.Before[next++];
        }
        const PaintedRun& run = Runs_[i];
        if (before && graphics[i].Source != before->Source) return false;
        if (run.MustPaintAgain || (before && !(graphics[i].Where == before->Where)) ||
            (mayBeRevised(run.Source) && run.Revision != run.Source->Revision())) {
            changed.push_back({i, before ? before : &graphics[i]});
        }
    }
    // Most of the screen is as cheap to paint whole, which also shows how much of the atlas it needs now.
    return changed.size() <= graphics.size() / 2;
}

std::optional<bool> Renderer::PaintChanges(const std::vector<DrawnGraphic>& graphics) {
    KnowsRevised_ = Graphic::TakeRevised(Revised_);
    std::ranges::sort(Revised_);
    if (!FindChanges(graphics, Changed_)) return std::nullopt;
    // Without a frame drawn since the last whole paint, the changes are found before the list changes further.
    if (HasBase_) SettleChanges(Screen::Current().Size());
    Painter painter(Alone_, false, IsScrolling(), OldSizes_);
    bool wantsAnother = false;
    bool spliced = true;
    MovedGroups_ = 0;
    for (const auto& [i, before] : Changed_) {
        if (!spliced) break;
        const DrawnGraphic& graphic = graphics[i];
        PaintedRun& run = Runs_[i];
        const std::uint64_t revision = graphic.Source->Revision();
        Alone_.Clear();
        if (run.BatchBefore >= 0) {
            DrawBatch& before = Alone_.Batches.emplace_back(List_.Batches[run.BatchBefore]);
            before.FirstIndex = 0;
            if (!run.HadPictureBefore) before.Picture = nullptr;
        }
        const bool painted = PaintGraphic(painter, Alone_, graphic);
        const bool wants = graphic.Where.Opacity >= FaintestVisibleOpacity && painter.GraphicWantsAnotherFrame();
        spliced = Splice(run, IsMovedUnderMask(graphic, *before) ? &MovedUnder(graphic.Where.Clip) : nullptr);
        run.Revision = revision;
        run.MustPaintAgain = !painted || painter.GraphicWantsAnotherFrame();
        wantsAnother |= wants;
    }
    painter.Finish();
    NoteMoved();
    if (spliced && !Atlas::Instance().HasOverflowed()) return wantsAnother;
    // What was spliced stays in the list, and in what it is known to have changed, until it is painted whole.
    painter.ForgetSizes();
    PaintedFrom_.reset();
    return std::nullopt;
}

bool Renderer::IsMovedUnderMask(const DrawnGraphic& graphic, const DrawnGraphic& painted) {
    const Vector2 screen(Screen::Current().Size());
    return !(graphic.Where == painted.Where) && graphic.Where.Clip == painted.Where.Clip &&
           graphic.Where.Clip.Bounds != Vector4(0, 0, screen.x, screen.y);
}

ChangedAreas& Renderer::MovedUnder(const ClipArea& clip) {
    const auto used = std::span(Moved_).first(MovedGroups_);
    if (const auto group = std::ranges::find(used, clip, &MovedGroup::Clip); group != used.end()) return group->Changed;
    if (MovedGroups_ == Moved_.size()) Moved_.emplace_back();
    MovedGroup& group = Moved_[MovedGroups_++];
    group.Clip = clip;
    group.Changed.Clear();
    return group.Changed;
}

void Renderer::NoteMoved() {
    for (const MovedGroup& group : std::span(Moved_).first(MovedGroups_)) {
        PixelArea joined;
        for (const PixelArea& area : group.Changed.Areas()) joined.Include(area);
        if (joined.Pixels() > MostJoinedPerChanged * group.Changed.Pixels()) {
            NoteChanges(group.Changed);
            continue;
        }
        Joined_.Clear();
        Joined_.Include(joined);
        NoteChanges(Joined_);
    }
    MovedGroups_ = 0;
}

bool Renderer::Splice(PaintedRun& run, ChangedAreas* moved) {
    const DrawList& alone = Alone_;
    const int batchesBefore = run.BatchBefore >= 0 ? 1 : 0;
    if (alone.Items.size() != run.EndItem - run.FirstItem || alone.Vertices.size() != run.EndVertex - run.FirstVertex ||
        alone.Indices.size() != run.EndIndex - run.FirstIndex ||
        static_cast<int>(alone.Batches.size()) - batchesBefore != run.NewBatches) {
        return false;
    }
    // The batches it begins, and what it leaves in the one it began in, must be as they were, so that the graphics
    // after it are batched as they were.
    for (std::size_t batch = 0; batch < alone.Batches.size(); ++batch) {
        const DrawBatch& is = alone.Batches[batch];
        const DrawBatch& was = List_.Batches[run.BatchBefore + 1 - batchesBefore + batch];
        const bool isLast = batch + 1 == alone.Batches.size();
        const bool hasSamePicture = isLast && !run.HasPictureAtEnd ? !is.Picture : is.Picture == was.Picture;
        if (is.OwnProgram != was.OwnProgram || is.MaterialTextures != was.MaterialTextures || !hasSamePicture)
            return false;
        if (batch >= static_cast<std::size_t>(batchesBefore) &&
            is.FirstIndex + run.FirstIndex != static_cast<std::uint32_t>(was.FirstIndex))
            return false;
    }
    for (const DrawVertex& vertex : alone.Vertices) {
        if (vertex.Item >= alone.Items.size()) return false;
    }
    for (const std::uint32_t index : alone.Indices) {
        if (index >= alone.Vertices.size()) return false;
    }

    // Where it looks different: the triangles that changed, both as they were and as they are. Its few records are
    // compared once, rather than at every corner that names one.
    SameItems_.resize(alone.Items.size());
    for (std::size_t item = 0; item < alone.Items.size(); ++item)
        SameItems_[item] = alone.Items[item] == List_.Items[run.FirstItem + item];
    const auto sameItem = [&](std::uint32_t item) { return SameItems_[item] != 0; };
    const auto sameVertex = [&](std::uint32_t vertex) {
        DrawVertex is = alone.Vertices[vertex];
        is.Item += run.FirstItem;
        return is == List_.Vertices[run.FirstVertex + vertex] && sameItem(alone.Vertices[vertex].Item);
    };
    ChangedAreas& changed = Spliced_;
    changed.Clear();
    // The areas that the changed triangles touch now go with the run to those who keep every triangle's area, unless
    // its triangles are not whole ones of the list.
    const bool handsAreas = Rewritten_ && run.FirstIndex % 3 == 0 && alone.Indices.size() % 3 == 0;
    const auto firstChanged = static_cast<std::uint32_t>(Rewritten_ ? Rewritten_->Changed.size() : 0);
    bool isUnlike = false;
    for (std::uint32_t first = 0; first < alone.Indices.size(); first += 3) {
        bool isSame = true;
        for (std::uint32_t corner = first; corner < first + 3 && corner < alone.Indices.size(); ++corner) {
            isSame = isSame && alone.Indices[corner] + run.FirstVertex == List_.Indices[run.FirstIndex + corner] &&
                     sameVertex(alone.Indices[corner]);
        }
        if (isSame) continue;
        isUnlike = true;
        if (first + 3 > alone.Indices.size()) continue;
        if (IsShown(List_, run.FirstIndex + first)) changed.Include(TriangleArea(List_, run.FirstIndex + first));
        const bool isShown = IsShown(alone, first);
        if (!isShown && !handsAreas) continue;
        const PixelArea area = TriangleArea(alone, first);
        if (isShown) changed.Include(area);
        if (handsAreas) Rewritten_->Changed.push_back({run.FirstIndex + first, area});
    }
    if (!isUnlike) {
        // Nothing that a triangle shows changed, but the list may still differ elsewhere.
        for (std::uint32_t item = 0; item < alone.Items.size() && !isUnlike; ++item) isUnlike = !sameItem(item);
        for (std::uint32_t vertex = 0; vertex < alone.Vertices.size() && !isUnlike; ++vertex)
            isUnlike = !sameVertex(vertex);
    }
    if (!isUnlike) return true;

    if (Rewritten_) {
        Rewritten_->Runs.push_back({.First = run.FirstIndex,
                                    .End = run.EndIndex,
                                    .KnowsChanged = handsAreas,
                                    .FirstChanged = firstChanged,
                                    .EndChanged = static_cast<std::uint32_t>(Rewritten_->Changed.size())});
    }
    std::ranges::copy(alone.Items, List_.Items.begin() + run.FirstItem);
    for (std::uint32_t vertex = 0; vertex < alone.Vertices.size(); ++vertex) {
        DrawVertex& is = List_.Vertices[run.FirstVertex + vertex];
        is = alone.Vertices[vertex];
        is.Item += run.FirstItem;
    }
    for (std::uint32_t index = 0; index < alone.Indices.size(); ++index) {
        List_.Indices[run.FirstIndex + index] = alone.Indices[index] + run.FirstVertex;
    }
    if (changed.Areas().empty()) return true;
    IsUnlikeDrawn_ = true;
    if (!moved) {
        NoteChanges(changed);
        return true;
    }
    for (const PixelArea& area : changed.Areas()) moved->Include(area);
    return true;
}

std::optional<std::pair<DrawList, bool>> Renderer::PaintForComparison(const std::vector<DrawnGraphic>& graphics) const {
    const Atlas& atlas = Atlas::Instance();
    const std::size_t entries = atlas.EntryCount();
    std::pair<DrawList, bool> whole;
    Painter painter(whole.first, false, IsScrolling(), true);
    for (const DrawnGraphic& graphic : graphics) PaintGraphic(painter, whole.first, graphic);
    painter.Finish();
    painter.ForgetSizes();
    whole.second = painter.WantsAnotherFrame();
    // A drawing that it put in the atlas could make the frame after it choose otherwise than it did, among the sizes of
    // the drawing that the atlas holds.
    if (atlas.HasOverflowed() || atlas.EntryCount() != entries) return std::nullopt;
    return whole;
}

bool Renderer::KeptPicture::IsLike(const KeptPicture& other) const {
    return Size == other.Size && Background == other.Background && AtlasGeneration == other.AtlasGeneration &&
           TextureVersions == other.TextureVersions && AtlasDrawings == other.AtlasDrawings && List == other.List;
}

Bitmap Renderer::Capture(const std::vector<DrawnGraphic>& graphics, glm::ivec2 size, Color background) {
    DrawList list;
    std::vector<std::pair<Atlas::Key, Atlas::Region>> used;
    {
        const Atlas::Listing listing(used);
        Paint(list, graphics, true, false, nullptr);
    }
    if (static_cast<long long>(size.x) * size.y > LargestKeptCapture) {
        ++CapturesDrawn_;
        return GraphicsDevice::Current().DrawToBitmap(list, size, background);
    }

    KeptPicture drawn{.Size = size, .Background = background};
    std::tie(drawn.List, drawn.TextureVersions) = WithoutTextures(list);
    if (!TakeOutAtlasPlaces(drawn.List, used, drawn.AtlasDrawings)) {
        std::tie(drawn.List, drawn.TextureVersions) = WithoutTextures(list);
        drawn.AtlasDrawings.clear();
        drawn.AtlasGeneration = Atlas::Instance().Generation();
    }
    const auto kept = std::ranges::find_if(KeptCaptures_, [&](const KeptPicture& each) { return each.IsLike(drawn); });
    if (kept != KeptCaptures_.end()) {
        std::rotate(kept, kept + 1, KeptCaptures_.end());
        return KeptCaptures_.back().Picture;
    }

    ++CapturesDrawn_;
    drawn.Picture = GraphicsDevice::Current().DrawToBitmap(list, size, background);
    if (KeptCaptures_.size() == MostKeptCaptures) KeptCaptures_.erase(KeptCaptures_.begin());
    return KeptCaptures_.emplace_back(std::move(drawn)).Picture;
}

}  // namespace Velkor
