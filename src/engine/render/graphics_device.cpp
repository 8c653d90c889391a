#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "base/clock.h"
#include "base/heap.h"
#include "base/threads.h"
#include "engine/render/atlas.h"

namespace Velkor {
namespace {

// Texture units. The atlas and the items stay bound to theirs.
constexpr int AtlasUnit = 0;
constexpr int ItemsUnit = 1;
constexpr int PictureUnit = 2;
constexpr int FirstMaterialUnit = 3;

/// Under-pictures: how many, how large each may be, how much larger than the changed area whose drawing makes it, how
/// many may be made in vain before an area makes no more, after how many frames whose changes all lie higher one is
/// drawn again to hold more, and after how many presents unused it is freed.
constexpr std::size_t MostUnders = 2 * ChangedAreas::Most;
constexpr int MostUnderSide = 160;
/// The slots lie in rows of a texture that is only as high as the rows that the pictures in use reach.
constexpr int UnderSlotsPerRow = 4;
/// A changed area with a side too long for an under-picture with its room, as a long word that scrolls in its box in
/// every frame has, is drawn in pieces, one in each cell of a grid of under-pictures' sides that it covers, when it
/// covers no more than this: each piece's picture, which keeps to its cell, then holds what the drawing's changes come
/// to there, where one for the whole would be too large, or have no room to grow as they do and be made anew in every
/// frame.
constexpr int MostCellsOfArea = 4;
constexpr long long MostUnderPerChanged = 4;
/// The room that an under-picture outgrown takes on each side, as a share of its new side.
constexpr int UnderRoomPerSide = 6;
constexpr int MostUndersInVain = 2;
constexpr int FramesBeforeDeeperUnder = 8;
/// A picture drawn again deeper that a change inside it then undoes, as a clock's tens undo one that holds them after
/// some seconds of changes to its ones, waits twice as long before it is drawn deeper again, up to this.
constexpr int MostFramesBeforeDeeperUnder = 1 << 10;
/// A drawing that rests for some seconds between its turns, as a crown between its pulses does while twinkles go on,
/// keeps its picture.
constexpr std::uint64_t PresentsBeforeUnderIsFreed = 450;

/// The software rasteriser keeps a megabyte or two of compiled code and state for each program, and most sets of
/// shaders are drawn on a few screens only. One unused for this long, counted over frames that GL draws, is freed;
/// making it again takes a few milliseconds of the frame that needs it.
constexpr TimeSpan ProgramIdleSpan = TimeSpan::FromSeconds(2);

/// How many parts made on the processor the window may show while the back buffer lacks them, and how many bytes of
/// the atlas's texels the processor keeps copies of, before a frame is drawn with GL again, or the copies are dropped.
constexpr std::size_t MostStaleParts = 24;
constexpr std::size_t MostHeldTexelBytes = std::size_t{4} << 20;
/// The processor makes parts from the background up, whole or with their under-pictures, only as large as an
/// under-picture each, and only so many pixels of them in a frame: beyond that, GL's rasteriser, which shades on
/// several threads, keeps the frame short.
constexpr long long MostPixelsFromBackground = 4LL * MostUnderSide * MostUnderSide;
/// Buffers of parts made on the processor are kept for the parts to come when no larger than an under-picture's.
constexpr std::size_t MostSparePixelBytes = std::size_t{MostUnderSide} * MostUnderSide * Bitmap::BytesPerPixel;

/// Makes `copy` the pixels of `area` among those of `from`, which holds it: RGBA rows from the bottom.
void CopyOut(const std::vector<std::uint8_t>& pixels, const PixelArea& from, const PixelArea& area,
             std::vector<std::uint8_t>& copy) {
    copy.resize(static_cast<std::size_t>(area.Pixels()) * Bitmap::BytesPerPixel);
    CopyArea(pixels.data(), from, copy.data(), area, area);
}

/// Makes `pixels` the premultiplied RGBA rows, from the bottom, of an area that starts at `origin` in the framebuffer
/// bound for reading.
void ReadArea(glm::ivec2 origin, const PixelArea& area, std::vector<std::uint8_t>& pixels) {
    const glm::ivec2 size = area.Size();
    pixels.resize(static_cast<std::size_t>(area.Pixels()) * Bitmap::BytesPerPixel);
    glReadPixels(origin.x + area.Min.x, origin.y + area.Min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

/// Draws only inside an area of a screen that starts at `origin` in the framebuffer.
void ScissorTo(glm::ivec2 origin, const PixelArea& area) {
    const glm::ivec2 size = area.Size();
    glScissor(origin.x + area.Min.x, origin.y + area.Min.y, size.x, size.y);
}

bool FitsUnder(const PixelArea& area) {
    return area.Size().x <= MostUnderSide && area.Size().y <= MostUnderSide;
}

/// The few pieces of an area cut on the grid, each with its cell, held in place rather than on the heap: a frame at
/// rest cuts some ten areas.
struct Cells {
    struct Piece {
        PixelArea Area;
        PixelArea Cell;
    };
    std::array<Piece, MostCellsOfArea> Pieces;
    std::size_t Count = 0;

    const Piece* begin() const { return Pieces.data(); }
    const Piece* end() const { return Pieces.data() + Count; }
};

/// The pieces of an area of the screen cut on a grid of under-pictures' sides along each side of it too long for one
/// with its room, each with the cell of the grid that it lies in, which is the whole screen across a side that is not
/// cut, and which keeps to the screen; none when there would be too many. The cells stay where they are as a drawing
/// moves, and so do their pictures.
Cells CellsOf(const PixelArea& area, const PixelArea& screen) {
    Cells pieces;
    const glm::ivec2 size = area.Size();
    const glm::bvec2 isCut =
        glm::greaterThan(size + 2 * glm::max(size / UnderRoomPerSide, glm::ivec2(1)), glm::ivec2(MostUnderSide));
    const glm::ivec2 first = glm::mix(glm::ivec2(0), area.Min / MostUnderSide, isCut);
    const glm::ivec2 last = glm::mix(glm::ivec2(0), (area.Max - 1) / MostUnderSide, isCut);
    if ((last.x - first.x + 1) * (last.y - first.y + 1) > MostCellsOfArea) return pieces;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::ivec2 at(x, y);
            // The grid's last cells along a side reach past the screen, where nothing is drawn or shown.
            const PixelArea cell{glm::max(screen.Min, glm::mix(screen.Min, at * MostUnderSide, isCut)),
                                 glm::min(screen.Max, glm::mix(screen.Max, (at + 1) * MostUnderSide, isCut))};
            pieces.Pieces[pieces.Count++] = {{glm::max(area.Min, cell.Min), glm::min(area.Max, cell.Max)}, cell};
        }
    }
    return pieces;
}

/// The indices of a square of two triangles.
constexpr int SquareIndices = 6;

/// Copies texels of an under-picture into the pixels of a square: its corners' first texture coordinates are the
/// texels at theirs.
constexpr const char* UnderCopyVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aUv0;
uniform vec4 uViewport;
out vec2 vTexel;
void main() {
    gl_Position = vec4(aPosition / uViewport.zw * 2.0 - 1.0, 0.0, 1.0);
    vTexel = aUv0.xy;
})";
constexpr const char* UnderCopyFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uUnder;
in vec2 vTexel;
out vec4 FragmentColor;
void main() { FragmentColor = texelFetch(uUnder, ivec2(floor(vTexel)), 0); })";

/// Not freed at exit: by then the driver may have been unloaded.
GraphicsDevice* current = nullptr;

GLuint CreateTexture(int unit, GLint minFilter, GLint magFilter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// The next level of a picture's mipmap: each texel the mean of the four above it, the last row or column standing in
/// for a missing one. Made here rather than by the driver, which in a software rasteriser first compiles a shader for
/// it and so holds up the first screen that shows a picture.
std::vector<std::uint8_t> HalvedLevel(const std::vector<std::uint8_t>& pixels, int width, int height) {
    constexpr int Channels = Bitmap::BytesPerPixel;
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * Channels);
    for (int y = 0; y < halfHeight; ++y) {
        const int rows[] = {std::min(2 * y, height - 1), std::min(2 * y + 1, height - 1)};
        for (int x = 0; x < halfWidth; ++x) {
            const int columns[] = {std::min(2 * x, width - 1), std::min(2 * x + 1, width - 1)};
            for (int channel = 0; channel < Channels; ++channel) {
                int sum = 2;  // So that the mean rounds to the nearest value.
                for (const int row : rows) {
                    for (const int column : columns)
                        sum += pixels[(std::size_t(row) * width + column) * Channels + channel];
                }
                half[(std::size_t(y) * halfWidth + x) * Channels + channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

void DescribeVertices() {
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei Stride = sizeof(DrawVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, Stride, at(offsetof(DrawVertex, Position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(DrawVertex, Uv0)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(DrawVertex, Uv1)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(DrawVertex, Extra)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, at(offsetof(DrawVertex, Color)));
    glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, Stride, at(offsetof(DrawVertex, Item)));
    for (GLuint attribute = 0; attribute <= 5; ++attribute) glEnableVertexAttribArray(attribute);
}

GLuint LinkProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    char log[4096] = "";
    std::string messages;
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint stage = glCreateShader(kind);
        const char* source = (kind == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str();
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glGetShaderInfoLog(stage, sizeof log, nullptr, log);
        messages += log;
        glAttachShader(program, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw FormatError("Cannot compile " + name + ": " + messages + log);
}

/// How many shaders a set of them can name one by one; a set with every bit stands for all of them.
constexpr int ShaderSetBits = 64;

/// The shaders that the records of a triangle's corners name, as bits for their indices in Shader::All().
std::uint64_t ShadersOf(const DrawList& list, std::size_t firstIndex) {
    std::uint64_t shaders = 0;
    for (std::size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const std::uint32_t item = list.Vertices[list.Indices[corner]].Item;
        const int index = item < list.Items.size() ? static_cast<int>(list.Items[item].ShaderIndex + 0.5f) : -1;
        shaders |= index >= 0 && index < ShaderSetBits ? std::uint64_t{1} << index : ~std::uint64_t{0};
    }
    return shaders;
}

/// A pixel of a picture from one whose colours are multiplied by their alpha.
void CopyStraight(const std::uint8_t* premultiplied, std::uint8_t* pixel) {
    const int alpha = premultiplied[3];
    for (int channel = 0; channel < 3; ++channel) {
        const int value = premultiplied[channel];
        pixel[channel] = alpha == 0 || alpha == 255
                             ? static_cast<std::uint8_t>(value)
                             : static_cast<std::uint8_t>(std::min((value * 255 + alpha / 2) / alpha, 255));
    }
    pixel[3] = static_cast<std::uint8_t>(alpha);
}

/// GL hands back premultiplied rows from the bottom up.
Bitmap ReadPixels(glm::ivec2 origin, glm::ivec2 size) {
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    const auto row = [&](int y) { return bitmap.Pixels.begin() + y * size.x * Bitmap::BytesPerPixel; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));

    std::uint8_t* const end = bitmap.Pixels.data() + bitmap.Pixels.size();
    for (std::uint8_t* pixel = bitmap.Pixels.data(); pixel != end; pixel += Bitmap::BytesPerPixel)
        CopyStraight(pixel, pixel);
    return bitmap;
}

/// While it lives, drawing goes to a buffer of its own.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size) {
        glGenRenderbuffers(1, &Pixels_);
        glBindRenderbuffer(GL_RENDERBUFFER, Pixels_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &Frame_);
        glBindFramebuffer(GL_FRAMEBUFFER, Frame_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Pixels_);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &Frame_);
        glDeleteRenderbuffers(1, &Pixels_);
    }

    bool IsUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint Frame_ = 0;
    GLuint Pixels_ = 0;
};

}  // namespace

GraphicsDevice& GraphicsDevice::Current() {
    if (!current) current = new GraphicsDevice(std::make_unique<GlContext>());
    return *current;
}

GraphicsDevice& GraphicsDevice::OpenWindow(const std::string& title, glm::ivec2 size) {
    Close();
    current = new GraphicsDevice(std::make_unique<GlContext>(title, size));
    return *current;
}

void GraphicsDevice::Close() {
    delete std::exchange(current, nullptr);
    // Only the device's texture held the atlas's pixels, so what it held is drawn again for the next device.
    Atlas::Instance().Clear();
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<GlContext> context)
    : Context_(std::move(context)), Stale_(MostSparePixelBytes) {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeVertices();

    AtlasTexture_ = CreateTexture(AtlasUnit, GL_LINEAR, GL_LINEAR);
    CreateTexture(ItemsUnit, GL_NEAREST, GL_NEAREST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GraphicsDevice::Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background) {
    AdvanceProgramClock();
    glViewport(origin.x, origin.y, size.x, size.y);
    Clear(background);
    if (UploadWhole(list)) DrawBatches(list, Vector4(origin, size), WholeStarts_.data(), WholeShaders_.data());
    DropIdlePrograms();
}

bool GraphicsDevice::UploadWhole(const DrawList& list) {
    if (!Upload(list, list.Vertices, list.Indices)) return false;
    WholeStarts_.clear();
    WholeShaders_.clear();
    for (const DrawBatch& batch : list.Batches) WholeStarts_.push_back(batch.FirstIndex);
    WholeStarts_.push_back(static_cast<int>(list.Indices.size()));
    for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
        ShaderSet& shaders = WholeShaders_.emplace_back(0);
        for (int first = WholeStarts_[batch]; first + 3 <= WholeStarts_[batch + 1]; first += 3)
            shaders |= ShadersOf(list, first);
    }
    return true;
}

bool GraphicsDevice::Upload(const DrawList& list, const std::vector<DrawVertex>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    DropFreedPictures();
    if (indices.empty()) return false;

    UploadAtlas();
    UploadItems(list.Items);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(DrawVertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STREAM_DRAW);
    return true;
}

void GraphicsDevice::DrawBatches(const DrawList& list, Vector4 viewport, const int* starts, const ShaderSet* shaders) {
    for (std::size_t i = 0; i < list.Batches.size(); ++i) {
        const DrawBatch& batch = list.Batches[i];
        if (starts[i + 1] == starts[i]) continue;
        Program& program = ProgramFor(batch.OwnProgram, shaders[i]);
        program.LastUsed = ProgramClock_;
        glUseProgram(program.Name);
        glUniform4fv(program.Viewport, 1, &viewport.x);
        BindPicture(PictureUnit, batch.Picture);
        for (int slot = 0; slot < std::ssize(batch.MaterialTextures); ++slot) {
            BindPicture(FirstMaterialUnit + slot, batch.MaterialTextures[slot]);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(starts[i + 1] - starts[i]), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(starts[i] * sizeof(GLuint)));
    }
}

void GraphicsDevice::AdvanceProgramClock() {
    const TimeSpan now = Clock::Monotonic();
    ProgramClock_ += now - std::exchange(LastFrameAt_, now);
}

void GraphicsDevice::DropIdlePrograms() {
    const TimeSpan now = ProgramClock_;
    if (now - LastProgramSweep_ < ProgramIdleSpan) return;
    LastProgramSweep_ = now;
    const auto isIdle = [&](const Program& program) { return now - program.LastUsed > ProgramIdleSpan; };
    std::erase_if(ProgramsAsked_, [&](const auto& entry) { return isIdle(*entry.second); });
    const std::size_t before = Programs_.size();
    std::erase_if(Programs_, [&](const auto& entry) {
        if (!isIdle(entry.second)) return false;
        glDeleteProgram(entry.second.Name);
        return true;
    });
    // What the driver frees lies in the middle of the heap, which keeps those pages until asked.
    if (Programs_.size() == before) return;
    [[maybe_unused]] const Task<> returned = RunOnWorker(&Heap::ReturnFreePages);
}

void GraphicsDevice::TakeParts(const DrawList& list, const std::vector<Pass>& passes) {
    Parts_.Vertices.clear();
    Parts_.Indices.clear();
    Parts_.Starts.clear();
    Parts_.Shaders.clear();
    // Only the vertices of the triangles drawn go to the driver, which would otherwise shade every vertex between the
    // lowest and the highest index drawn. A vertex that two passes share is sent once.
    Parts_.Renumbered.assign(list.Vertices.size(), ~0u);
    for (std::size_t group = 0; group < passes.size();) {
        std::size_t groupEnd = group + 1;
        while (groupEnd < passes.size() && passes[groupEnd - 1].WithNext) ++groupEnd;
        for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
            Parts_.Starts.push_back(static_cast<int>(Parts_.Indices.size()));
            ShaderSet& shaders = Parts_.Shaders.emplace_back(0);
            const std::size_t batchEnd = list.BatchEnd(batch);
            for (const Pass& pass : std::span(passes).subspan(group, groupEnd - group)) {
                const std::size_t begin = std::max<std::size_t>(list.Batches[batch].FirstIndex, pass.First);
                const std::size_t end = std::min<std::size_t>(batchEnd, pass.End);
                for (std::size_t first = Areas_.NextTouching(begin, end, pass.Area); first + 3 <= end;
                     first = Areas_.NextTouching(first + 3, end, pass.Area)) {
                    // A clear triangle, as those of a graphic faded out are, draws nothing, though the rasteriser
                    // would shade every pixel of it.
                    if (!IsShown(list, first)) continue;
                    shaders |= ShadersOf(list, first);
                    for (std::size_t corner = first; corner < first + 3; ++corner) {
                        std::uint32_t& number = Parts_.Renumbered[list.Indices[corner]];
                        if (number == ~0u) {
                            number = static_cast<std::uint32_t>(Parts_.Vertices.size());
                            Parts_.Vertices.push_back(list.Vertices[list.Indices[corner]]);
                        }
                        Parts_.Indices.push_back(number);
                    }
                }
            }
        }
        group = groupEnd;
    }
    Parts_.Starts.push_back(static_cast<int>(Parts_.Indices.size()));
}

void GraphicsDevice::PlanParts(const DrawList& list, const std::vector<PixelArea>& areas,
                               const RewrittenRuns* rewritten) {
    ++PartialPresents_;
    PartsOverUnder_ = 0;
    const bool freed =
        std::erase_if(Unders_, [&](const Under& under) {
            return under.Area.IsEmpty() || PartialPresents_ - under.LastUsed > PresentsBeforeUnderIsFreed;
        }) > 0;
    if (freed && UnderRowsInUse() < UnderRows_) FitUnderTexture(UnderRowsInUse());

    Plans_.clear();
    Areas_.Find(list, rewritten);
    if (TargetSamples_ < 0) glGetIntegerv(GL_SAMPLE_BUFFERS, &TargetSamples_);
    const PixelArea screen{glm::ivec2(0), UnderSize_};
    for (const PixelArea& area : areas) {
        const Cells pieces = CellsOf(area, screen);
        if (pieces.Count == 0) Plans_.push_back(PlanPart(list, area, screen));
        for (const auto& [piece, cell] : pieces) Plans_.push_back(PlanPart(list, piece, cell));
    }
    // Parts are drawn in any order, so none may overlap another; an area made larger to keep what lies under it waits,
    // unless the parts that it overlaps lie inside it: it draws the whole of its area, and so all of them.
    for (PartPlan& plan : Plans_) {
        if (plan.How != PartPlan::Kind::MakesUnder) continue;
        const bool overlaps = std::ranges::any_of(Plans_, [&](const PartPlan& other) {
            return &other != &plan && other.Area.Overlaps(plan.Area) && !plan.Area.Holds(other.Area);
        });
        if (!overlaps) continue;
        StartUnderAnew(Unders_[plan.Under], plan.Changed);
        plan = PartPlan::Whole(plan.Changed);
    }
    // A picture is made over the whole of its area, and its part copied out of it. Another part of this frame may have
    // given that area anew since the part was planned, as one that waits gives back its own change, or one that grows
    // the picture to take it too: the part is then drawn whole.
    for (PartPlan& plan : Plans_) {
        if (plan.How == PartPlan::Kind::MakesUnder && Unders_[plan.Under].Area != plan.Area)
            plan = PartPlan::Whole(plan.Changed);
    }
    std::vector<bool>& isHeld = PlansHeld_;
    isHeld.assign(Plans_.size(), false);
    for (std::size_t held = 0; held < Plans_.size(); ++held) {
        for (std::size_t maker = 0; maker < Plans_.size() && !isHeld[held]; ++maker) {
            isHeld[held] = maker != held && !isHeld[maker] && Plans_[maker].How == PartPlan::Kind::MakesUnder &&
                           Plans_[maker].Area.Holds(Plans_[held].Area);
        }
        // A picture that was to be made in the part now left out is not.
        if (isHeld[held] && Plans_[held].How == PartPlan::Kind::MakesUnder) Unders_[Plans_[held].Under].DropPicture();
    }
    for (std::size_t plan = Plans_.size(); plan-- > 0;) {
        if (isHeld[plan]) Plans_.erase(Plans_.begin() + static_cast<std::ptrdiff_t>(plan));
    }
    for (PartPlan& plan : Plans_) {
        if (plan.How != PartPlan::Kind::OverUnder) continue;
        // Its picture was to be drawn in this frame by a part that now waits.
        if (!Unders_[plan.Under].HasPicture) plan = PartPlan::Whole(plan.Changed);
        PartsOverUnder_ += plan.How == PartPlan::Kind::OverUnder ? 1 : 0;
    }
}

GraphicsDevice::PartPlan GraphicsDevice::PlanPart(const DrawList& list, const PixelArea& area,
                                                  const PixelArea& bounds) {
    PartPlan plan = PartPlan::Whole(area);
    // A multisampled target cannot be copied into from a picture of another kind.
    if (TargetSamples_ != 0) return plan;
    const int index = UnderFor(area, bounds);
    if (index < 0) return plan;
    Under& under = Unders_[index];
    under.LastUsed = PartialPresents_;
    const auto end = static_cast<std::uint32_t>(list.Indices.size());
    const auto splitAt = [&](std::size_t triangles) {
        return triangles < under.Seen.Firsts.size() ? under.Seen.Firsts[triangles] : end;
    };
    if (under.SeenIn == Presented_) {
        // Another part of this frame, inside the same picture's area, has planned it from what touches it in this same
        // list: this one goes the same way, over the picture that that one draws over or makes, which then takes this
        // one in, or else whole. It is no frame of its own to count, nor one to decide the picture anew by.
        if (!under.HasPicture) return plan;
        plan.How = PartPlan::Kind::OverUnder;
        plan.Under = index;
        plan.Split = splitAt(under.Held.Triangles.size());
        return plan;
    }
    const std::optional<TriangleAreas::Span> rewritten = Areas_.RewrittenIn(under.Area, end);
    const std::optional<std::uint32_t> rewrittenFrom =
        rewritten ? std::optional(rewritten->First) : std::optional<std::uint32_t>();
    // The triangles outside the runs rewritten there are those of the last frame, which need no finding or comparing
    // again; at rest, that is all but the few of the drawings that change.
    std::size_t known = 0;
    std::size_t changedFrom = 0;
    const std::size_t held = under.Held.Triangles.size();
    // Whether the picture still holds what the list has there, when that is known without comparing.
    std::optional<bool> holdsAlike;
    const bool followsLast = rewrittenFrom && under.SeenIn != 0 && under.SeenIn + 1 == Presented_;
    const std::optional<AreaFootprint> was = ChecksParts_ && followsLast ? std::optional(under.Seen) : std::nullopt;
    if (followsLast) {
        if (*rewrittenFrom == end) {
            known = under.Seen.Firsts.size();
            changedFrom = known;
        } else if (rewritten->KnowsChanged) {
            // The triangles that changed there are known, with where they lie: those before the first of them are the
            // last frame's, of which the picture holds the first.
            changedFrom = under.Seen.Follow(under.Area, Areas_);
            holdsAlike = held <= changedFrom;
        } else {
            known = under.Seen.CountBefore(*rewrittenFrom - *rewrittenFrom % 3);
            changedFrom = under.Seen.Remake(list, under.Area, Areas_, ItemPlaces_, *rewrittenFrom, rewritten->End);
        }
    } else {
        Fresh_.Make(list, under.Area, Areas_, ItemPlaces_);
        // A change in an area new to it goes down to the first triangle rewritten there.
        changedFrom = under.SeenIn == 0 ? (rewrittenFrom ? Fresh_.CountBefore(*rewrittenFrom - *rewrittenFrom % 3) : 0)
                                        : under.Seen.Alike(Fresh_);
        std::swap(under.Seen, Fresh_);
    }
    under.SeenIn = Presented_;
    if (ChecksParts_) CheckFootprint(list, under, was ? &*was : nullptr, changedFrom);
    AreaFootprint& now = under.Seen;

    // What the picture holds is alike to the first of the triangles seen last.
    if (!holdsAlike) holdsAlike = held <= known || now.Alike(under.Held, known) == held;
    bool isDeeper = false;
    if (under.HasPicture && *holdsAlike) {
        if (changedFrom > held) {
            under.FewestAbove = under.FramesAbove++ == 0 ? changedFrom : std::min(under.FewestAbove, changedFrom);
        } else {
            under.FramesAbove = 0;
        }
        if (under.FramesAbove < under.FramesBeforeDeeper) {
            under.IsUsed = true;
            under.InVain = 0;
            plan.How = PartPlan::Kind::OverUnder;
            plan.Under = index;
            plan.Split = splitAt(held);
            if (ChecksParts_) CheckHeld(list, under);
            return plan;
        }
        // Every change of late lies higher than what the picture holds: it is drawn again to hold more.
        changedFrom = under.FewestAbove;
        isDeeper = true;
    } else if (under.HasPicture && under.IsDeeper) {
        under.FramesBeforeDeeper = std::min(2 * under.FramesBeforeDeeper, MostFramesBeforeDeeperUnder);
    }
    under.IsDeeper = isDeeper;
    if (under.HasPicture && !under.IsUsed) ++under.InVain;
    under.FramesAbove = 0;
    under.HasPicture = false;
    // A change at the bottom leaves nothing under it to keep, and an area that changes at other depths by turns is
    // better drawn whole than kept again and again, as is one much smaller than the picture that drawing it would make.
    if (changedFrom == 0 || under.InVain >= MostUndersInVain) return plan;
    // A piece cut on the grid takes its cell along the cut, whatever it holds now.
    const bool isPiece = glm::any(glm::lessThanEqual(bounds.Size(), glm::ivec2(MostUnderSide)));
    if (!isPiece && under.Area.Pixels() > MostUnderPerChanged * area.Pixels()) {
        StartUnderAnew(under, area);
        return plan;
    }
    // The picture keeps copies of what it is made of, which the footprint may lack past the last frame's first change.
    if (now.Triangles.size() < changedFrom) now.Complete(list, under.Area, Areas_, ItemPlaces_);
    under.Held = now;
    under.Held.Truncate(changedFrom);
    under.HasPicture = true;
    under.IsUsed = false;
    plan.Area = under.Area;
    plan.How = PartPlan::Kind::MakesUnder;
    plan.Under = index;
    plan.Split = splitAt(changedFrom);
    return plan;
}

int GraphicsDevice::UnderFor(const PixelArea& area, const PixelArea& bounds) {
    if (!FitsUnder(area)) return -1;
    int best = -1;
    for (int index = 0; index < std::ssize(Unders_); ++index) {
        if (Unders_[index].Area.Holds(area) && (best < 0 || Unders_[index].Area.Pixels() < Unders_[best].Area.Pixels()))
            best = index;
    }
    if (best >= 0) return best;

    // A drawing that outgrows its picture's area takes a larger one, until its area holds every place it goes to.
    for (int index = 0; index < std::ssize(Unders_); ++index) {
        if (!Unders_[index].Area.Overlaps(area)) continue;
        PixelArea joined = Unders_[index].Area;
        joined.Include(area);
        if (!FitsUnder(joined) || !bounds.Holds(joined)) continue;
        joined = WithRoom(joined, bounds);
        // Drawings close by, as the twinkles around one thing are, share a picture rather than each growing into the
        // other's and making it anew.
        for (int other = 0; other < std::ssize(Unders_); ++other) {
            if (other == index || !Unders_[other].Area.Overlaps(joined)) continue;
            PixelArea both = joined;
            both.Include(Unders_[other].Area);
            if (!FitsUnder(both) || !bounds.Holds(both)) continue;
            joined = both;
            for (PartPlan& plan : Plans_) {
                if (plan.Under == other) plan = PartPlan::Whole(plan.Changed);
            }
            StartUnderAnew(Unders_[other], {});
        }
        StartUnderAnew(Unders_[index], joined);
        return index;
    }
    if (Unders_.size() < MostUnders) {
        int slot = 0;
        while (std::ranges::any_of(Unders_, [&](const Under& under) { return under.Slot == slot; })) ++slot;
        Under& under = Unders_.emplace_back();
        under.Slot = slot;
        StartUnderAnew(under, WithRoom(area, bounds));
        return static_cast<int>(Unders_.size()) - 1;
    }
    // One that another part of this frame draws over stays with it.
    const auto oldest = std::ranges::min_element(Unders_, {}, &Under::LastUsed);
    if (oldest->LastUsed == PartialPresents_) return -1;
    StartUnderAnew(*oldest, WithRoom(area, bounds));
    return static_cast<int>(oldest - Unders_.begin());
}

PixelArea GraphicsDevice::WithRoom(const PixelArea& area, const PixelArea& bounds) const {
    // A drawing that changes, as a twinkle that turns or a crown that pulses does, is likely to reach a little further
    // on: its picture takes room to, so as not to be made anew for each pixel that it gains. Where a side has less
    // than that left before the picture's largest, it takes what is left, rather than none.
    PixelArea roomy = area;
    const glm::ivec2 room = glm::min(glm::max(area.Size() / UnderRoomPerSide, glm::ivec2(1)),
                                     glm::max((glm::ivec2(MostUnderSide) - area.Size()) / 2, glm::ivec2(0)));
    roomy.Min -= room;
    roomy.Max += room;
    roomy.ClampTo(UnderSize_);
    roomy = {glm::max(roomy.Min, bounds.Min), glm::min(roomy.Max, bounds.Max)};
    // A piece of an area cut on the grid, as one of a long word that scrolls through its box, takes the whole of its
    // cell along the cut: where the word's ends and the gap of its loop lie moves in every frame.
    const glm::bvec2 isCut = glm::lessThanEqual(bounds.Size(), glm::ivec2(MostUnderSide));
    roomy = {glm::mix(roomy.Min, bounds.Min, isCut), glm::mix(roomy.Max, bounds.Max, isCut)};
    return FitsUnder(roomy) ? roomy : area;
}

void GraphicsDevice::StartUnderAnew(Under& under, const PixelArea& area) {
    under.Area = area;
    under.Seen = {};
    under.SeenIn = 0;
    under.Held = {};
    under.HasPicture = false;
    under.FramesAbove = 0;
    under.InVain = 0;
    under.FramesBeforeDeeper = FramesBeforeDeeperUnder;
    under.IsDeeper = false;
}

void GraphicsDevice::DropUnderPictures() {
    for (Under& under : Unders_) under.DropPicture();
}

glm::ivec2 GraphicsDevice::SlotCorner(int slot) {
    return glm::ivec2(slot % UnderSlotsPerRow, slot / UnderSlotsPerRow) * MostUnderSide;
}

int GraphicsDevice::UnderRowsInUse() const {
    int rows = 0;
    for (const Under& under : Unders_) rows = std::max(rows, under.Slot / UnderSlotsPerRow + 1);
    return rows;
}

void GraphicsDevice::FitUnderTexture(int rows) {
    if (rows == UnderRows_) return;
    GLint drawn = 0;
    GLint read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const GLuint oldTexture = std::exchange(UnderTexture_, 0);
    const GLuint oldFrame = std::exchange(UnderFrame_, 0);
    if (rows > 0) {
        UnderTexture_ = CreateTexture(PictureUnit, GL_NEAREST, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UnderSlotsPerRow * MostUnderSide, rows * MostUnderSide, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &UnderFrame_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, UnderFrame_);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, UnderTexture_, 0);
        // The rows that both hold keep their pictures.
        if (oldFrame != 0) {
            const int kept = std::min(rows, UnderRows_) * MostUnderSide;
            constexpr int Width = UnderSlotsPerRow * MostUnderSide;
            const bool scissors = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, oldFrame);
            glBlitFramebuffer(0, 0, Width, kept, 0, 0, Width, kept, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            if (scissors) glEnable(GL_SCISSOR_TEST);
        }
    }
    if (oldFrame != 0) glDeleteFramebuffers(1, &oldFrame);
    if (oldTexture != 0) glDeleteTextures(1, &oldTexture);
    UnderRows_ = rows;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

void GraphicsDevice::KeepUnder(Under& under, unsigned target, glm::ivec2 origin) {
    if (under.Slot >= UnderRows_ * UnderSlotsPerRow) FitUnderTexture(under.Slot / UnderSlotsPerRow + 1);
    // A copy between framebuffers, unlike one into a texture, takes a window's pixels that keep no alpha.
    const glm::ivec2 corner = SlotCorner(under.Slot);
    const glm::ivec2 extent = under.Area.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, UnderFrame_);
    const glm::ivec2 from = origin + under.Area.Min;
    glBlitFramebuffer(from.x, from.y, from.x + extent.x, from.y + extent.y, corner.x, corner.y, corner.x + extent.x,
                      corner.y + extent.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    under.InSlot = ++under.Picture;
    if (Context_->CanPutParts()) UndersToRead_.emplace_back(under.Slot, under.Picture);
}

void GraphicsDevice::ReadUnders() {
    if (UndersToRead_.empty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, UnderFrame_);
    for (const auto& [slot, picture] : UndersToRead_) {
        const auto under = std::ranges::find_if(Unders_, [&](const Under& under) {
            return under.Slot == slot && under.Picture == picture && under.HasPicture;
        });
        if (under == Unders_.end()) continue;
        ReadArea(SlotCorner(slot), {{0, 0}, under->Area.Size()}, under->Pixels);
        under->PixelsOf = picture;
    }
    UndersToRead_.clear();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void GraphicsDevice::ReadTexels(const std::vector<PartComposer::TexelBox>& boxes) {
    GLint drawn = 0;
    GLint read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    if (AtlasReader_ == 0) {
        glGenFramebuffers(1, &AtlasReader_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, AtlasReader_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, AtlasTexture_, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, AtlasReader_);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        for (const PartComposer::TexelBox& box : boxes) {
            if (Composer_.Holds(box)) continue;
            if (Composer_.HeldBytes() > MostHeldTexelBytes) Composer_.StartAtlas(AtlasSide_);
            std::vector<std::uint8_t> texels;
            ReadArea({0, 0}, box, texels);
            Composer_.Keep(box, std::move(texels));
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
}

bool GraphicsDevice::FindComposedTriangles(const DrawList& list, std::uint32_t first, std::uint32_t end,
                                           const PixelArea& area, std::vector<PartComposer::TexelBox>& wanted,
                                           const AreaFootprint* touching) {
    const auto take = [&](const DrawBatch& drawn, std::size_t at) {
        // A clear triangle, such as those of a graphic faded out, draws nothing whatever its shader.
        if (!IsShown(list, at)) return true;
        const bool isShared = !drawn.OwnProgram && !drawn.Picture && drawn.MaterialTextures.empty();
        if (!isShared || !PartComposer::CanCompose(list, at, AtlasSide_) || !Composer_.IsPlacedAsByGl(list, at))
            return false;
        const PartComposer::TexelBox box = PartComposer::TexelsRead(list, at, AtlasSide_);
        if (!Composer_.Holds(box)) wanted.push_back(box);
        ComposedTriangles_.push_back(static_cast<std::uint32_t>(at));
        ComposedTexels_.push_back(box);
        return true;
    };
    if (touching) {
        // Those that touch the area are among the few that touch the footprint's, in the same order.
        std::size_t batch = 0;
        for (std::size_t place = touching->CountBefore(first); place < touching->Firsts.size(); ++place) {
            const std::uint32_t at = touching->Firsts[place];
            if (at + 3 > end) break;
            if (!Areas_.At(at).Overlaps(area)) continue;
            while (batch + 1 < list.Batches.size() &&
                   static_cast<std::uint32_t>(list.Batches[batch + 1].FirstIndex) <= at)
                ++batch;
            if (!take(list.Batches[batch], at)) return false;
        }
        return true;
    }
    for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
        const DrawBatch& drawn = list.Batches[batch];
        const std::size_t begin = std::max<std::size_t>(drawn.FirstIndex, first);
        const std::size_t batchEnd = std::min<std::size_t>(list.BatchEnd(batch), end);
        for (std::size_t at = Areas_.NextTouching(begin, batchEnd, area); at + 3 <= batchEnd;
             at = Areas_.NextTouching(at + 3, batchEnd, area)) {
            if (!take(drawn, at)) return false;
        }
    }
    return true;
}

void GraphicsDevice::ReadTexelsAhead(const DrawList& list) {
    // A part that makes its picture now, or is drawn over one, is likely to be made on the processor in the frames to
    // come: what it will read of the atlas is read in this frame, which GL draws anyway.
    std::vector<PartComposer::TexelBox> wanted;
    std::vector<PartComposer::TexelBox> part;
    const auto end = static_cast<std::uint32_t>(list.Indices.size());
    for (const PartPlan& plan : Plans_) {
        if (plan.How == PartPlan::Kind::Whole) continue;
        part.clear();
        if (FindComposedTriangles(list, plan.Split, end, plan.Area, part))
            wanted.insert(wanted.end(), part.begin(), part.end());
    }
    ComposedTriangles_.clear();
    ComposedTexels_.clear();
    if (!wanted.empty()) ReadTexels(wanted);
}

bool GraphicsDevice::ComposeParts(const DrawList& list, glm::ivec2 origin, Color background) {
    if (!Context_->CanPutParts() || Plans_.empty()) return false;
    // A part drawn over an under-picture needs the processor's copy of it; one that makes its picture, or is drawn
    // whole, is made from the background up.
    long long fromBackground = 0;
    const auto isReady = [&](const PartPlan& plan) {
        if (plan.How == PartPlan::Kind::OverUnder) {
            const Under& under = Unders_[plan.Under];
            return under.PixelsOf == under.Picture && !under.Pixels.empty();
        }
        fromBackground += plan.Area.Pixels();
        return FitsUnder(plan.Area) && fromBackground <= MostPixelsFromBackground;
    };
    if (Stale_.Parts().size() >= MostStaleParts || !std::ranges::all_of(Plans_, isReady)) {
        ReadTexelsAhead(list);
        return false;
    }
    ComposedTriangles_.clear();
    ComposedTexels_.clear();
    const auto end = static_cast<std::uint32_t>(list.Indices.size());
    // For each part, where the triangles of its under-picture begin among ComposedTriangles_, and where those drawn
    // over it, or over the background, do; the end last.
    std::vector<std::size_t>& starts = ComposedStarts_;
    std::vector<PixelArea>& made = ComposedAreas_;
    std::vector<int>& holdings = ComposedHolding_;
    std::vector<PartComposer::TexelBox>& wanted = TexelsWanted_;
    starts.clear();
    made.clear();
    holdings.clear();
    wanted.clear();
    for (const PartPlan& plan : Plans_) {
        const bool isOverUnder = plan.How == PartPlan::Kind::OverUnder;
        // A part that no stale part can take in is made larger until it holds those that it overlaps, so that a drawing
        // that changes in one place leaves one stale part rather than one for each of its sizes: inside its
        // under-picture, whose copy it starts from, or, drawn whole, as far as a picture's largest.
        PixelArea area = plan.Area;
        int holding = plan.How == PartPlan::Kind::MakesUnder ? -1 : Stale_.Holding(area);
        if (plan.How != PartPlan::Kind::MakesUnder && holding < 0) {
            for (bool grew = true; grew;) {
                grew = false;
                for (const ComposedPart& part : Stale_.Parts()) {
                    if (!part.Area.Overlaps(area) || area.Holds(part.Area)) continue;
                    PixelArea joined = area;
                    joined.Include(part.Area);
                    if (isOverUnder ? !Unders_[plan.Under].Area.Holds(part.Area) : !FitsUnder(joined)) continue;
                    area = joined;
                    grew = true;
                }
            }
            if (area != plan.Area) holding = Stale_.Holding(area);
        }
        made.push_back(area);
        holdings.push_back(holding);
        // The footprint of the picture's area found in this frame holds every triangle that touches a part inside it.
        const AreaFootprint* touching = nullptr;
        if (plan.How != PartPlan::Kind::Whole) {
            const Under& under = Unders_[plan.Under];
            if (under.SeenIn == Presented_ && under.Area.Holds(area)) touching = &under.Seen;
        }
        starts.push_back(ComposedTriangles_.size());
        if (plan.How == PartPlan::Kind::MakesUnder &&
            !FindComposedTriangles(list, 0, plan.Split, area, wanted, touching))
            return false;
        starts.push_back(ComposedTriangles_.size());
        const std::uint32_t first = plan.How == PartPlan::Kind::Whole ? 0 : plan.Split;
        if (!FindComposedTriangles(list, first, end, area, wanted, touching)) return false;
    }
    starts.push_back(ComposedTriangles_.size());
    if (!wanted.empty()) {
        // A drawing that turns or grows may come to read a few more texels; reading them costs far less than a frame
        // drawn by GL. The copies are dropped when they grow too large, which may take some that the parts need.
        ReadTexels(wanted);
        const bool holdsAll = std::ranges::all_of(
            ComposedTexels_, [&](const PartComposer::TexelBox& box) { return Composer_.Holds(box); });
        if (!holdsAll) return false;
    }
    PendingComposed_.clear();
    ComposedOrigin_ = origin;
    const std::array<std::uint8_t, 4> ground =
        Color{background.R * background.A, background.G * background.A, background.B * background.A, background.A}
            .ToBytes();
    const auto fill = [&](const PixelArea& area, std::vector<std::uint8_t>& pixels) {
        pixels.resize(static_cast<std::size_t>(area.Pixels()) * Bitmap::BytesPerPixel);
        for (std::size_t at = 0; at < pixels.size(); at += Bitmap::BytesPerPixel)
            std::memcpy(&pixels[at], ground.data(), ground.size());
    };
    const auto triangles = [&](std::size_t from) {
        return std::span(ComposedTriangles_.data() + starts[from], starts[from + 1] - starts[from]);
    };
    const auto texelsRead = [&](std::size_t from) {
        return std::span(ComposedTexels_.data() + starts[from], starts[from + 1] - starts[from]);
    };
    // Which stale part holds each part's area was found above, which stays so until a part is noted.
    const std::uint64_t found = Stale_.Changes();
    for (std::size_t part = 0; part < Plans_.size(); ++part) {
        const PartPlan& plan = Plans_[part];
        const PixelArea& area = made[part];
        // A part drawn over its under-picture that a stale part holds, as one at rest is, is made in place there: the
        // copy of the picture, and the triangles over it, which must then draw nothing outside the part.
        if (plan.How == PartPlan::Kind::OverUnder) {
            const int holding = Stale_.Changes() == found ? holdings[part] : Stale_.Holding(area);
            const auto drawsInside = [&] {
                return std::ranges::all_of(triangles(2 * part + 1),
                                           [&](std::uint32_t first) { return area.Holds(TriangleArea(list, first)); });
            };
            if (holding >= 0 && (Stale_.Parts()[static_cast<std::size_t>(holding)].Area == area || drawsInside())) {
                ComposedPart& held = Stale_.Rewrite(holding);
                const Under& under = Unders_[plan.Under];
                CopyArea(under.Pixels.data(), under.Area, held.Pixels.data(), held.Area, area);
                Composer_.Compose(list, triangles(2 * part + 1), texelsRead(2 * part + 1), held.Area, held.Pixels);
                PendingComposed_.push_back({plan.Area, holding, Stale_.Changes()});
                continue;
            }
        }
        std::vector<std::uint8_t> pixels =
            Stale_.Spare(static_cast<std::size_t>(area.Pixels()) * Bitmap::BytesPerPixel);
        if (plan.How == PartPlan::Kind::Whole) {
            fill(area, pixels);
        } else {
            Under& under = Unders_[plan.Under];
            if (plan.How == PartPlan::Kind::MakesUnder) {
                // The picture is made here, and kept as the processor's copy; GL's slot for it lacks it.
                fill(under.Area, under.Pixels);
                Composer_.Compose(list, triangles(2 * part), texelsRead(2 * part), under.Area, under.Pixels);
                under.PixelsOf = ++under.Picture;
            }
            CopyOut(under.Pixels, under.Area, area, pixels);
        }
        Composer_.Compose(list, triangles(2 * part + 1), texelsRead(2 * part + 1), area, pixels);
        // Only the changed part goes onto the window, which shows the rest of what was made already; it is put from
        // the stale part that keeps it.
        Stale_.Note(area, std::move(pixels));
        PendingComposed_.push_back({plan.Area});
    }
    PartsComposed_ = static_cast<int>(Plans_.size());
    return true;
}

void GraphicsDevice::DrawOverUndersInSlots() {
    // A picture that the processor made is not in GL's slot for it. The part makes it there again, as the list has it
    // up to the same split, where the picture's area overlaps no other part, since parts are drawn in any order; or
    // else it is drawn whole.
    for (PartPlan& plan : Plans_) {
        if (plan.How != PartPlan::Kind::OverUnder) continue;
        const Under& under = Unders_[plan.Under];
        if (under.InSlot == under.Picture) continue;
        --PartsOverUnder_;
        const bool isAlone = std::ranges::none_of(
            Plans_, [&](const PartPlan& other) { return &other != &plan && other.Area.Overlaps(under.Area); });
        if (!isAlone) {
            plan = PartPlan::Whole(plan.Changed);
            continue;
        }
        Redrawn_ += under.Area.Pixels() - plan.Area.Pixels();
        plan.Area = under.Area;
        plan.How = PartPlan::Kind::MakesUnder;
    }
}

void GraphicsDevice::PatchStale(Bitmap& picture) const {
    constexpr int Channels = Bitmap::BytesPerPixel;
    for (const ComposedPart& part : Stale_.Parts()) {
        const glm::ivec2 extent = part.Area.Size();
        for (int y = 0; y < extent.y; ++y) {
            // The picture's rows run from its top.
            const int row = picture.Height - 1 - (part.Area.Min.y + y);
            if (row < 0 || row >= picture.Height) continue;
            for (int x = 0; x < extent.x; ++x) {
                const int column = part.Area.Min.x + x;
                if (column < 0 || column >= picture.Width) continue;
                CopyStraight(&part.Pixels[(static_cast<std::size_t>(y) * extent.x + x) * Channels],
                             &picture.Pixels[(static_cast<std::size_t>(row) * picture.Width + column) * Channels]);
            }
        }
    }
}

void GraphicsDevice::CheckFootprint(const DrawList& list, const Under& under, const AreaFootprint* was,
                                    std::size_t alike) {
    AreaFootprint whole;
    whole.Make(list, under.Area, Areas_, ItemPlaces_);
    if (!under.Seen.BeginsAsMadeWhole(whole)) ++PartsUnlikeWhole_;
    if (!was) return;
    // No triangle of the first that it counts alike came, went or changed, as far as the last frame's copies show.
    const bool beginsAlike = alike <= was->Firsts.size() && alike <= whole.Firsts.size() &&
                             std::equal(whole.Firsts.begin(), whole.Firsts.begin() + static_cast<std::ptrdiff_t>(alike),
                                        was->Firsts.begin()) &&
                             whole.Alike(*was) >= std::min(alike, was->Triangles.size());
    if (!beginsAlike) ++PartsUnlikeWhole_;
}

void GraphicsDevice::CheckHeld(const DrawList& list, const Under& under) {
    AreaFootprint whole;
    whole.Make(list, under.Area, Areas_, ItemPlaces_);
    if (whole.Alike(under.Held) != under.Held.Triangles.size()) ++PartsUnlikeWhole_;
}

void GraphicsDevice::CheckComposedParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background) {
    if (!ChecksParts_ || !UploadWhole(list)) return;
    constexpr int Channels = Bitmap::BytesPerPixel;
    // Drawn whole where the window's back buffer lacks them anyway; it keeps no alpha, so colours alone are compared.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    std::vector<std::uint8_t> made;
    for (const Composed& part : PendingComposed_) {
        const PixelArea& composed = part.Area;
        const PixelArea area{composed.Min + ComposedOrigin_, composed.Max + ComposedOrigin_};
        ScissorTo({0, 0}, area);
        Clear(background);
        DrawBatches(list, Vector4(origin, size), WholeStarts_.data(), WholeShaders_.data());
        std::vector<std::uint8_t> drawn;
        ReadArea({0, 0}, area, drawn);
        Stale_.Read(composed, made);
        bool isAlike = true;
        for (std::size_t at = 0; at < drawn.size() && isAlike; ++at) {
            isAlike = at % Channels == 3 || std::abs(drawn[at] - made[at]) <= PartsComposedWithin;
        }
        if (!isAlike) ++PartsUnlikeWhole_;
    }
    glDisable(GL_SCISSOR_TEST);
    LastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GraphicsDevice::AddUnderSquare(const Under& under, const PixelArea& area) {
    const glm::ivec2 texel = SlotCorner(under.Slot) - under.Area.Min;
    const auto first = static_cast<std::uint32_t>(Parts_.Vertices.size());
    for (const glm::ivec2& corner :
         {area.Min, glm::ivec2(area.Max.x, area.Min.y), area.Max, glm::ivec2(area.Min.x, area.Max.y)}) {
        DrawVertex& vertex = Parts_.Vertices.emplace_back();
        vertex.Position = Vector2(corner);
        vertex.Uv0 = Vector4(Vector2(corner + texel), 0, 0);
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) Parts_.Indices.push_back(first + corner);
}

GraphicsDevice::Repair GraphicsDevice::RepairOf(const PixelArea& area) const {
    // A picture that a part of this frame is drawn over holds what lies under its split as the list has it now, in the
    // whole of its area.
    for (const PartPlan& plan : Plans_) {
        if (plan.How == PartPlan::Kind::OverUnder && Unders_[plan.Under].Area.Holds(area))
            return {area, plan.Under, plan.Split};
    }
    return {area};
}

void GraphicsDevice::DrawUnders(Vector4 viewport, int firstIndex, int count) {
    if (count == 0) return;
    if (UnderCopy_.Name == 0) {
        UnderCopy_.Name = LinkProgram("the copy of what lies under a change", UnderCopyVertex, UnderCopyFragment);
        glUseProgram(UnderCopy_.Name);
        glUniform1i(glGetUniformLocation(UnderCopy_.Name, "uUnder"), PictureUnit);
        UnderCopy_.Viewport = glGetUniformLocation(UnderCopy_.Name, "uViewport");
    }
    glUseProgram(UnderCopy_.Name);
    glUniform4fv(UnderCopy_.Viewport, 1, &viewport.x);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, UnderTexture_);
    // The picture replaces what the part held.
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
    glEnable(GL_BLEND);
}

void GraphicsDevice::Present(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                             const std::optional<ChangedAreas>& changed, const RewrittenRuns* rewritten) {
    ++Presented_;
    FinishLastFrame();
    ReadUnders();
    const long long screenPixels = static_cast<long long>(size.x) * size.y;
    // A window that can be shown parts of its back buffer, which leaves the back buffer as it was, keeps the picture
    // there. Otherwise the device keeps a picture of its own, and copies it whole to the back buffer each time.
    const bool inWindow = Context_->CanShowParts();
    PendingParts_.clear();
    PendingComposed_.clear();
    PartsComposed_ = 0;
    if (inWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // After a frame that was not shown, the window lacks parts that the back buffer has.
        if (Pending_ != Pending::Nothing || Kept_.Origin != origin || Kept_.Size != size) Kept_.IsDrawn = false;
        Kept_.Origin = origin;
        Kept_.Size = size;
        Composer_.PlaceScreen({origin, size, Context_->DrawableSize().y});
    } else if (!BindKept(size)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Kept_.IsDrawn = false;
        Redrawn_ = screenPixels;
        Pending_ = Pending::Swap;
        Areas_.Forget();
        Draw(list, origin, size, background);
        LastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        return;
    }
    UploadAtlas();
    // What lies under the changes was drawn from the atlas, and over the background, at the screen's place. A
    // picture that holds no triangle that reads what was written to the atlas since stays as it is: a clock's new
    // glyph leaves every other picture as it was.
    if (IsAtlasNew_ || UnderOrigin_ != Kept_.Origin || UnderSize_ != size || !(UnderBackground_ == background)) {
        DropUnderPictures();
        UnderOrigin_ = Kept_.Origin;
        UnderSize_ = size;
        UnderBackground_ = background;
    } else if (!AtlasChanges_.empty()) {
        DropUnderPicturesReadingAtlasChanges();
    }
    // What was written to the atlas since the kept picture was drawn changes what the triangles that show it look like.
    const ChangedAreas* areas = changed && !IsAtlasNew_ ? &*changed : nullptr;
    if (areas && !AtlasChanges_.empty()) {
        WithAtlasChanges_ = *changed;
        IncludeAtlasChanges(list, WithAtlasChanges_, size);
        areas = &WithAtlasChanges_;
    }
    AtlasChanges_.clear();
    IsAtlasNew_ = false;
    const bool isSmall = areas && areas->Pixels() <= screenPixels / 2;
    const bool isPartial = isSmall && Kept_.IsDrawn && Kept_.Background == background;
    PartsOverUnder_ = 0;
    PartsTogether_ = 0;
    Plans_.clear();
    Repairs_.clear();
    if (!isPartial) {
        Redrawn_ = screenPixels;
        Areas_.Forget();
        Draw(list, Kept_.Origin, size, background);
        Stale_.Clear();
    } else {
        PlanParts(list, areas->Areas(), rewritten);
        Redrawn_ = 0;
        for (const PartPlan& plan : Plans_) Redrawn_ += plan.Area.Pixels();
        if (inWindow && ComposeParts(list, origin, background)) {
            // Nothing for GL to do: the parts go straight to the window, and the back buffer lacks them till the next
            // frame that GL draws.
            Kept_.Background = background;
            LastFrameAt_ = Clock::Monotonic();
            CheckComposedParts(list, Kept_.Origin, size, background);
            Pending_ = Pending::Put;
            ++FramesComposed_;
            return;
        }
        DrawOverUndersInSlots();
        for (const ComposedPart& part : Stale_.Parts()) {
            // A part of the frame draws the whole of its area again.
            if (std::ranges::any_of(Plans_, [&](const PartPlan& plan) { return plan.Area.Holds(part.Area); })) continue;
            Repairs_.push_back(RepairOf(part.Area));
            Redrawn_ += part.Area.Pixels();
        }
        Stale_.Clear();
        DrawParts(list, Kept_.Origin, size, background);
        CheckDrawnParts(list, Kept_.Origin, size, background);
    }
    Kept_.Background = background;
    Kept_.IsDrawn = true;

    if (!inWindow) {
        // The window's back buffer holds nothing once it has been shown, so the kept picture is copied into it whole.
        // The copy waits for the picture, as the driver would otherwise take the copy while still drawing it.
        glFinish();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        Clear(background);
        glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        Pending_ = Pending::Swap;
    } else if (isPartial) {
        for (const PartPlan& plan : Plans_) PendingParts_.push_back({plan.Area.Min + origin, plan.Area.Max + origin});
        for (const Repair& repair : Repairs_)
            PendingParts_.push_back({repair.Area.Min + origin, repair.Area.Max + origin});
        Pending_ = Pending::Copy;
    } else if (isSmall) {
        // Drawn whole only because the back buffer had lost the last frame: a copy keeps it for the next one.
        PendingParts_.push_back({{0, 0}, Context_->DrawableSize()});
        Pending_ = Pending::Copy;
    } else {
        // A frame that changed much is swapped in, which waits for the display.
        Pending_ = Pending::Swap;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    LastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// The driver draws a frame while the next one is being made. A frame handed to it while it still draws the last one
// is kept apart, and what it drew from, an atlas page that has since been replaced among them, may stay with it for
// good. A window waits for each frame as it shows it; a frame that is not shown is waited for here, once the next
// one's own work is done.
void GraphicsDevice::FinishLastFrame() {
    if (!LastFrame_) return;
    const auto frame = static_cast<GLsync>(std::exchange(LastFrame_, nullptr));
    glClientWaitSync(frame, GL_SYNC_FLUSH_COMMANDS_BIT, std::numeric_limits<GLuint64>::max());
    glDeleteSync(frame);
}

bool GraphicsDevice::ReadsAtlasChange(const DrawItem& item, const std::array<Vector4, 3>& uvs) const {
    // A triangle reads the atlas only inside its sprite's rectangle, where the sampling is clamped to the centres of
    // the texels at its edges; regions lie on whole texels, so half a texel in from each edge tells one that overlaps
    // from one that only touches, whatever the rounding. The plain shader reads no further than its vertices' own
    // coordinates and the texels beside them, which for the quads of a text, whose rectangle is the whole atlas, is
    // the glyph alone.
    if (item.Source != DrawItem::AtlasSource) return false;
    const float texel = 1.f / static_cast<float>(AtlasSide_);
    static const Shader* const plain = Shader::Find("UI/Default");
    const PartComposer::SpritePlace sprite = PartComposer::PlaceOf(item, AtlasSide_);
    Vector2 low = sprite.Low;
    Vector2 high = sprite.High;
    if (plain && item.ShaderIndex == static_cast<float>(plain->Index)) {
        Vector2 uvLow(INFINITY);
        Vector2 uvHigh(-INFINITY);
        for (const Vector4& uv : uvs) {
            const Vector2 at = sprite.Corner + Vector2(uv) * sprite.Span;
            uvLow = glm::min(uvLow, at);
            uvHigh = glm::max(uvHigh, at);
        }
        low = glm::max(low, uvLow - 1.5f * texel);
        high = glm::min(high, uvHigh + 1.5f * texel);
    }
    for (const Atlas::Region& change : AtlasChanges_) {
        const Vector2 changeLow = Vector2(change.Position) * texel;
        const Vector2 changeHigh = Vector2(change.Position + change.Size) * texel;
        if (low.x < changeHigh.x && changeLow.x < high.x && low.y < changeHigh.y && changeLow.y < high.y) return true;
    }
    return false;
}

void GraphicsDevice::IncludeAtlasChanges(const DrawList& list, ChangedAreas& areas, glm::ivec2 size) const {
    for (std::size_t first = 0; first + 3 <= list.Indices.size(); first += 3) {
        const std::uint32_t itemIndex = list.Vertices[list.Indices[first]].Item;
        if (itemIndex >= list.Items.size()) continue;
        const std::array uvs = {list.Vertices[list.Indices[first]].Uv0, list.Vertices[list.Indices[first + 1]].Uv0,
                                list.Vertices[list.Indices[first + 2]].Uv0};
        if (ReadsAtlasChange(list.Items[itemIndex], uvs)) areas.Include(TriangleArea(list, first));
    }
    areas.ClampTo(size);
}

void GraphicsDevice::DropUnderPicturesReadingAtlasChanges() {
    for (Under& under : Unders_) {
        if (!under.HasPicture) continue;
        const bool reads = std::ranges::any_of(under.Held.Triangles, [&](const AreaFootprint::Triangle& triangle) {
            const std::uint32_t item = triangle.Corners[0].Item;
            if (item >= under.Held.Items.size()) return false;
            const std::array uvs = {triangle.Corners[0].Uv0, triangle.Corners[1].Uv0, triangle.Corners[2].Uv0};
            return ReadsAtlasChange(under.Held.Items[item], uvs);
        });
        if (reads) under.DropPicture();
    }
}

void GraphicsDevice::DrawParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background) {
    AdvanceProgramClock();
    const auto end = static_cast<std::uint32_t>(list.Indices.size());
    // A part drawn over its under-picture whose triangles all lie inside it needs no scissor. Such parts are drawn
    // together, each batch in one draw for all of them, since the driver's cost is much the same for any small draw;
    // parts do not overlap, so the order of their triangles among each other does not matter.
    std::size_t together = 0;
    for (PartPlan& plan : Plans_) {
        plan.IsDrawnTogether =
            plan.How == PartPlan::Kind::OverUnder && Areas_.HoldsAllItTouches(plan.Area, plan.Split, end);
        together += plan.IsDrawnTogether ? 1 : 0;
    }
    if (together < 2) {
        for (PartPlan& plan : Plans_) plan.IsDrawnTogether = false;
        together = 0;
    }
    PartsTogether_ = static_cast<int>(together);
    Passes_.clear();
    for (const PartPlan& plan : Plans_) {
        if (plan.IsDrawnTogether) continue;
        if (plan.How == PartPlan::Kind::Whole) Passes_.push_back({plan.Area, 0, end});
        if (plan.How == PartPlan::Kind::MakesUnder) Passes_.push_back({plan.Area, 0, plan.Split});
        if (plan.How != PartPlan::Kind::Whole) Passes_.push_back({plan.Area, plan.Split, end});
    }
    for (const PartPlan& plan : Plans_) {
        if (plan.IsDrawnTogether) Passes_.push_back({plan.Area, plan.Split, end, --together > 0});
    }
    // What parts made on the processor left the back buffer without, drawn again over everything else: over the
    // picture of what lies under it where a part is drawn over one that holds it, or else whole.
    for (const Repair& repair : Repairs_) Passes_.push_back({repair.Area, repair.Under < 0 ? 0 : repair.Split, end});
    // Everything that the parts need is uploaded at once, since the driver may have to wait for the draws that read a
    // buffer or a texture before it can change it.
    TakeParts(list, Passes_);
    const int squares = static_cast<int>(Parts_.Indices.size());
    for (const PartPlan& plan : Plans_) {
        if (plan.How == PartPlan::Kind::OverUnder) AddUnderSquare(Unders_[plan.Under], plan.Area);
    }
    const int repairSquares = static_cast<int>(Parts_.Indices.size());
    for (const Repair& repair : Repairs_) {
        if (repair.Under >= 0) AddUnderSquare(Unders_[repair.Under], repair.Area);
    }
    const bool draws = Upload(list, Parts_.Vertices, Parts_.Indices);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const auto target = static_cast<unsigned>(bound);
    const Vector4 viewport(origin, size);
    glViewport(origin.x, origin.y, size.x, size.y);
    // Parts do not overlap, so the under-pictures go back first, in one draw that changes no framebuffer.
    if (draws) DrawUnders(viewport, squares, repairSquares - squares);
    glEnable(GL_SCISSOR_TEST);
    std::size_t pass = 0;
    const auto drawPass = [&] {
        const std::size_t first = pass++ * list.Batches.size();
        if (draws) DrawBatches(list, viewport, &Parts_.Starts[first], &Parts_.Shaders[first]);
    };
    for (const PartPlan& plan : Plans_) {
        if (plan.IsDrawnTogether) continue;
        ScissorTo(origin, plan.Area);
        if (plan.How != PartPlan::Kind::OverUnder) Clear(background);
        drawPass();
        if (plan.How != PartPlan::Kind::MakesUnder) continue;
        glDisable(GL_SCISSOR_TEST);
        KeepUnder(Unders_[plan.Under], target, origin);
        glEnable(GL_SCISSOR_TEST);
        drawPass();
    }
    glDisable(GL_SCISSOR_TEST);
    if (PartsTogether_ > 0) drawPass();
    glEnable(GL_SCISSOR_TEST);
    // A repair may overlap parts, whose pictures went back before they were drawn, so its own goes back only now.
    int square = repairSquares;
    for (const Repair& repair : Repairs_) {
        ScissorTo(origin, repair.Area);
        if (repair.Under < 0) {
            Clear(background);
        } else if (draws) {
            DrawUnders(viewport, square, SquareIndices);
            square += SquareIndices;
        }
        drawPass();
    }
    glDisable(GL_SCISSOR_TEST);
    DropIdlePrograms();
}

void GraphicsDevice::CheckDrawnParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background) {
    if (!ChecksParts_) return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const auto read = [&](const PixelArea& area) {
        std::vector<std::uint8_t> pixels;
        ReadArea(origin, area, pixels);
        // A window's back buffer may keep no alpha.
        if (bound == 0) {
            for (std::size_t alpha = 3; alpha < pixels.size(); alpha += Bitmap::BytesPerPixel) pixels[alpha] = 0;
        }
        return pixels;
    };
    std::vector<PixelArea> areas;
    for (const PartPlan& plan : Plans_) areas.push_back(plan.Area);
    for (const Repair& repair : Repairs_) areas.push_back(repair.Area);
    std::vector<std::vector<std::uint8_t>> drawn;
    for (const PixelArea& area : areas) drawn.push_back(read(area));
    // Drawn whole over the parts, in the same framebuffer: a GL may round a blend differently in a window, whose pixels
    // are of another kind than those of a framebuffer of the device's own. What the parts showed is read already, and
    // drawing them whole leaves what they must look like.
    if (!UploadWhole(list)) return;
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t part = 0; part < areas.size(); ++part) {
        const PixelArea& area = areas[part];
        ScissorTo(origin, area);
        Clear(background);
        DrawBatches(list, Vector4(origin, size), WholeStarts_.data(), WholeShaders_.data());
        if (read(area) != drawn[part]) ++PartsUnlikeWhole_;
    }
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Show() {
    ShownParts_.clear();
    if (Pending_ == Pending::Copy) {
        Context_->ShowParts(PendingParts_);
        std::swap(ShownParts_, PendingParts_);
    } else if (Pending_ == Pending::Put) {
        PutComposed();
    } else if (Pending_ == Pending::Swap) {
        Context_->ShowWhole();
        // A swap leaves the back buffer undefined.
        if (Context_->CanShowParts()) Kept_.IsDrawn = false;
    }
    Pending_ = Pending::Nothing;
}

void GraphicsDevice::PutComposed() {
    ComposedToPut_.clear();
    // Where a part that came later in the frame overlaps one, what the window is to show there is gathered apart.
    std::vector<std::vector<std::uint8_t>> gathered;
    for (const auto& [area, holding, changes] : PendingComposed_) {
        std::optional<PixelsToPut> pixels = holding >= 0 && changes == Stale_.Changes()
                                                ? std::optional(Stale_.ShownBy(holding, area))
                                                : Stale_.Showing(area);
        if (!pixels) {
            std::vector<std::uint8_t>& own = gathered.emplace_back();
            Stale_.Read(area, own);
            pixels = PixelsToPut{area, own.data(), area.Size().x};
        }
        pixels->Area = {area.Min + ComposedOrigin_, area.Max + ComposedOrigin_};
        ComposedToPut_.push_back(*pixels);
        ShownParts_.push_back(pixels->Area);
    }
    Context_->PutParts(ComposedToPut_);
    PendingComposed_.clear();
}

Bitmap GraphicsDevice::ReadPresented() {
    if (!Kept_.IsDrawn) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, Kept_.Frame);
    Bitmap picture = ReadPixels(Kept_.Origin, Kept_.Size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    PatchStale(picture);
    return picture;
}

bool GraphicsDevice::BindKept(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (Kept_.Frame == 0 || Kept_.Size != size) {
        if (Kept_.Frame == 0) {
            glGenFramebuffers(1, &Kept_.Frame);
            glGenRenderbuffers(1, &Kept_.Pixels);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, Kept_.Pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, Kept_.Frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Kept_.Pixels);
        Kept_.Size = size;
        Kept_.IsDrawn = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Kept_.Frame);
    // A size that the driver refuses is drawn straight into the window, as a whole each time.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GraphicsDevice::Clear(Color background) {
    glClearColor(background.R * background.A, background.G * background.A, background.B * background.A, background.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap GraphicsDevice::DrawToBitmap(const DrawList& list, glm::ivec2 size, Color background) {
    if (size.x <= 0 || size.y <= 0) return {};
    FinishLastFrame();
    if (DrawIntoKept(list, size, background)) {
        Bitmap picture = ReadPixels({0, 0}, size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return picture;
    }
    const OffscreenTarget target(size);
    if (!target.IsUsable()) throw ArgumentOutOfRangeError("The picture is too large to draw.");
    Draw(list, {0, 0}, size, background);
    return ReadPixels({0, 0}, size);
}

bool GraphicsDevice::DrawIntoKept(const DrawList& list, glm::ivec2 size, Color background) {
    // A picture of the whole screen needs a buffer as large as the kept picture, which the driver would free only once
    // another frame is drawn; drawing it in the kept picture instead costs the next frame a whole redraw.
    if (Kept_.Frame == 0 || Kept_.Size != size) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, Kept_.Frame);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    Kept_.IsDrawn = false;
    Draw(list, {0, 0}, size, background);
    return true;
}

GraphicsDevice::Program& GraphicsDevice::ProgramFor(const Shader* own, ShaderSet shared) {
    // Each draw asks, and a frame's draws ask for the same few sets again and again.
    const std::pair asked(own, shared);
    if (const auto known = ProgramsAsked_.find(asked); known != ProgramsAsked_.end()) return *known->second;
    // The program is known by the shaders that it runs, so draws whose sets differ only in shaders that are not shared,
    // which draw nothing in it, use the same one.
    std::vector<const Shader*> shaders;
    ShaderSet runs = 0;
    for (const Shader& shader : Shader::All()) {
        const bool isInSet = shader.Index >= ShaderSetBits || (shared >> shader.Index & 1) != 0;
        if (own ? &shader != own : !shader.IsShared || !isInSet) continue;
        shaders.push_back(&shader);
        if (!own) runs |= shader.Index < ShaderSetBits ? ShaderSet{1} << shader.Index : ~ShaderSet{0};
    }
    const std::pair key(own, runs);
    if (const auto known = Programs_.find(key); known != Programs_.end())
        return *(ProgramsAsked_[asked] = &known->second);
    const GLuint name =
        LinkProgram(own ? own->Name : "the shared shaders", Shader::VertexSource(), Shader::FragmentSource(shaders));
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "uAtlas"), AtlasUnit);
    glUniform1i(glGetUniformLocation(name, "uItems"), ItemsUnit);
    glUniform1i(glGetUniformLocation(name, "uPicture"), PictureUnit);
    if (own) {
        for (const Shader::Property& property : own->Properties) {
            if (property.Kind != Shader::PropertyKind::Texture) continue;
            glUniform1i(glGetUniformLocation(name, property.Name.c_str()), FirstMaterialUnit + property.Slot);
        }
    }
    Program& program = Programs_[key] = {name, glGetUniformLocation(name, "uViewport")};
    return *(ProgramsAsked_[asked] = &program);
}

void GraphicsDevice::UploadAtlas() {
    Atlas& atlas = Atlas::Instance();
    const std::vector<Atlas::Change> changes = atlas.TakeChanges();
    if (changes.empty()) return;

    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    const int side = atlas.Side();
    if (std::exchange(AtlasSide_, side) != side) {
        IsAtlasNew_ = true;
        Composer_.StartAtlas(side);
        // Filtering reads a texel beyond a region's edge, so the page starts clear; it is cleared a band at a time so
        // as not to hold a second page of pixels.
        constexpr int BandRows = 64;
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(side) * BandRows * Bitmap::BytesPerPixel);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int top = 0; top < side; top += BandRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, side, std::min(BandRows, side - top), GL_RGBA, GL_UNSIGNED_BYTE,
                            clear.data());
        }
    }
    for (const Atlas::Change& change : changes) {
        const Atlas::Region& region = change.Area;
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.Position.x, region.Position.y, region.Size.x, region.Size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, change.Pixels.data());
        Composer_.Write(region.Position, region.Size, change.Pixels);
        if (AtlasChanges_.size() < MostAtlasChanges) {
            AtlasChanges_.push_back(region);
        } else {
            IsAtlasNew_ = true;
        }
    }
}

void GraphicsDevice::UploadItems(const std::vector<DrawItem>& items) {
    constexpr int PerRow = DrawItem::PerRow;
    constexpr int Width = PerRow * DrawItem::Texels;
    const int fullRows = static_cast<int>(items.size()) / PerRow;
    glActiveTexture(GL_TEXTURE0 + ItemsUnit);
    if (fullRows >= ItemRows_) {
        ItemRows_ = (fullRows + 1) * 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Width, ItemRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
        ItemsInTexture_.clear();
    }
    // A frame at rest changes a few records, so only the rows that differ from what the texture holds are sent, each
    // run of them at once. Records are compared by their bytes, as the shaders read them.
    const auto holds = [&](int row) {
        const std::size_t first = static_cast<std::size_t>(row) * PerRow;
        const std::size_t count = std::min<std::size_t>(PerRow, items.size() - first);
        return first + count <= ItemsInTexture_.size() &&
               std::memcmp(&items[first], &ItemsInTexture_[first], count * sizeof(DrawItem)) == 0;
    };
    const auto send = [&](int firstRow, int endRow) {
        const std::size_t first = static_cast<std::size_t>(firstRow) * PerRow;
        const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(endRow) * PerRow, items.size());
        const int full = std::min(endRow, fullRows) - firstRow;
        if (full > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, Width, full, GL_RGBA, GL_FLOAT, &items[first]);
        if (endRow > fullRows) {
            const auto rest = static_cast<int>(items.size() % PerRow);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * DrawItem::Texels, 1, GL_RGBA, GL_FLOAT,
                            &items[static_cast<std::size_t>(fullRows) * PerRow]);
        }
        if (ItemsInTexture_.size() < end) ItemsInTexture_.resize(end);
        std::copy(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(end),
                  ItemsInTexture_.begin() + static_cast<std::ptrdiff_t>(first));
    };
    const int rows = static_cast<int>((items.size() + PerRow - 1) / PerRow);
    for (int row = 0; row < rows;) {
        if (holds(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < rows && !holds(row)) ++row;
        send(first, row);
    }
}

void GraphicsDevice::BindPicture(int unit, const Ref<Texture>& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) return glBindTexture(GL_TEXTURE_2D, 0);

    Picture& picture = Pictures_[texture.Get()];
    if (picture.Name == 0) picture.Name = CreateTexture(unit, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, picture.Name);
    if (picture.Version == texture->Version()) return;

    picture.Source = texture;
    picture.Version = texture->Version();
    const Bitmap& bitmap = texture->Pixels();
    std::vector<std::uint8_t> pixels(bitmap.Pixels.size());
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Width) * Bitmap::BytesPerPixel;
    for (int y = 0; y < bitmap.Height; ++y) {
        CopyPremultiplied(&bitmap.Pixels[y * rowBytes], &pixels[(bitmap.Height - 1 - y) * rowBytes], bitmap.Width);
    }
    int width = bitmap.Width;
    int height = bitmap.Height;
    if (pixels.empty()) width = height = 0;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (width <= 1 && height <= 1) break;
        pixels = HalvedLevel(pixels, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
}

void GraphicsDevice::DropFreedPictures() {
    std::erase_if(Pictures_, [](const auto& entry) {
        if (entry.second.Source) return false;
        glDeleteTextures(1, &entry.second.Name);
        return true;
    });
}

}  // namespace Velkor
