#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/atlas.h"

namespace Velkor {
namespace {

// Texture units. The atlas and the items stay bound to theirs.
constexpr int AtlasUnit = 0;
constexpr int ItemsUnit = 1;
constexpr int PictureUnit = 2;
constexpr int FirstMaterialUnit = 3;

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

/// GL hands back premultiplied rows from the bottom up.
Bitmap ReadPixels(glm::ivec2 origin, glm::ivec2 size) {
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    const auto row = [&](int y) { return bitmap.Pixels.begin() + y * size.x * Bitmap::BytesPerPixel; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));

    std::uint8_t* const end = bitmap.Pixels.data() + bitmap.Pixels.size();
    for (std::uint8_t* pixel = bitmap.Pixels.data(); pixel != end; pixel += Bitmap::BytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255));
        }
    }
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

GraphicsDevice::GraphicsDevice(std::unique_ptr<GlContext> context) : Context_(std::move(context)) {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeVertices();

    CreateTexture(AtlasUnit, GL_LINEAR, GL_LINEAR);
    CreateTexture(ItemsUnit, GL_NEAREST, GL_NEAREST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GraphicsDevice::Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background) {
    glViewport(origin.x, origin.y, size.x, size.y);
    Clear(background);
    if (!Upload(list, list.Vertices, list.Indices)) return;
    WholeStarts_.clear();
    WholeShaders_.clear();
    for (const DrawBatch& batch : list.Batches) WholeStarts_.push_back(batch.FirstIndex);
    WholeStarts_.push_back(static_cast<int>(list.Indices.size()));
    for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
        ShaderSet& shaders = WholeShaders_.emplace_back(0);
        for (int first = WholeStarts_[batch]; first + 3 <= WholeStarts_[batch + 1]; first += 3)
            shaders |= ShadersOf(list, first);
    }
    DrawBatches(list, Vector4(origin, size), WholeStarts_.data(), WholeShaders_.data());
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
        const Program& program = ProgramFor(batch.OwnProgram, shaders[i]);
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

void GraphicsDevice::TakeParts(const DrawList& list, const std::vector<PixelArea>& areas) {
    Parts_.Vertices.clear();
    Parts_.Indices.clear();
    Parts_.Starts.clear();
    Parts_.Shaders.clear();
    // Only the vertices of the triangles drawn go to the driver, which would otherwise shade every vertex between the
    // lowest and the highest index drawn. A vertex that two areas share is sent once.
    Parts_.Renumbered.assign(list.Vertices.size(), ~0u);
    for (const PixelArea& area : areas) {
        for (std::size_t batch = 0; batch < list.Batches.size(); ++batch) {
            Parts_.Starts.push_back(static_cast<int>(Parts_.Indices.size()));
            ShaderSet& shaders = Parts_.Shaders.emplace_back(0);
            const std::size_t end =
                batch + 1 < list.Batches.size() ? list.Batches[batch + 1].FirstIndex : list.Indices.size();
            for (std::size_t first = list.Batches[batch].FirstIndex; first + 3 <= end; first += 3) {
                if (!TriangleArea(list, first).Overlaps(area)) continue;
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
    Parts_.Starts.push_back(static_cast<int>(Parts_.Indices.size()));
}

void GraphicsDevice::Present(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                             const std::optional<ChangedAreas>& changed) {
    FinishLastFrame();
    const long long screenPixels = static_cast<long long>(size.x) * size.y;
    // A window that can be shown parts of its back buffer, which leaves the back buffer as it was, keeps the picture
    // there. Otherwise the device keeps a picture of its own, and copies it whole to the back buffer each time.
    const bool inWindow = Context_->CanShowParts();
    PendingParts_.clear();
    if (inWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // After a frame that was not shown, the window lacks parts that the back buffer has.
        if (Pending_ != Pending::Nothing || Kept_.Origin != origin || Kept_.Size != size) Kept_.IsDrawn = false;
        Kept_.Origin = origin;
        Kept_.Size = size;
    } else if (!BindKept(size)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Kept_.IsDrawn = false;
        Redrawn_ = screenPixels;
        Pending_ = Pending::Swap;
        Draw(list, origin, size, background);
        LastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        return;
    }
    UploadAtlas();
    // What was written to the atlas since the kept picture was drawn changes what the triangles that show it look like.
    std::optional<ChangedAreas> areas = IsAtlasNew_ ? std::nullopt : changed;
    if (areas && !AtlasChanges_.empty()) IncludeAtlasChanges(list, *areas, size);
    AtlasChanges_.clear();
    IsAtlasNew_ = false;
    const bool isSmall = areas && areas->Pixels() <= screenPixels / 2;
    const bool isPartial = isSmall && Kept_.IsDrawn && Kept_.Background == background;
    if (!isPartial) {
        Redrawn_ = screenPixels;
        Draw(list, Kept_.Origin, size, background);
    } else {
        Redrawn_ = areas->Pixels();
        DrawParts(list, Kept_.Origin, size, background, areas->Areas());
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
        for (const PixelArea& area : areas->Areas()) PendingParts_.push_back({area.Min + origin, area.Max + origin});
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

void GraphicsDevice::IncludeAtlasChanges(const DrawList& list, ChangedAreas& areas, glm::ivec2 size) const {
    // A triangle reads the atlas only inside its sprite's rectangle, where the sampling is clamped to the centres of
    // the texels at its edges; regions lie on whole texels, so half a texel in from each edge tells one that overlaps
    // from one that only touches, whatever the rounding. The plain shader reads no further than its vertices' own
    // coordinates and the texels beside them, which for the quads of a text, whose rectangle is the whole atlas, is
    // the glyph alone.
    const float texel = 1.f / static_cast<float>(AtlasSide_);
    const Shader* const plain = Shader::Find("UI/Default");
    const auto readsChange = [&](Vector2 low, Vector2 high) {
        for (const Atlas::Region& change : AtlasChanges_) {
            const Vector2 changeLow = Vector2(change.Position) * texel;
            const Vector2 changeHigh = Vector2(change.Position + change.Size) * texel;
            if (low.x < changeHigh.x && changeLow.x < high.x && low.y < changeHigh.y && changeLow.y < high.y)
                return true;
        }
        return false;
    };
    for (std::size_t first = 0; first + 3 <= list.Indices.size(); first += 3) {
        const std::uint32_t itemIndex = list.Vertices[list.Indices[first]].Item;
        if (itemIndex >= list.Items.size()) continue;
        const DrawItem& item = list.Items[itemIndex];
        if (item.Source != DrawItem::AtlasSource) continue;
        const Vector2 corner(item.SpriteRect.x, item.SpriteRect.y);
        const Vector2 span = Vector2(item.SpriteRect.z, item.SpriteRect.w) - corner;
        Vector2 low = glm::min(corner, corner + span) + texel / 2;
        Vector2 high = glm::max(corner, corner + span) - texel / 2;
        if (plain && item.ShaderIndex == static_cast<float>(plain->Index)) {
            Vector2 uvLow(INFINITY);
            Vector2 uvHigh(-INFINITY);
            for (std::size_t vertex = first; vertex < first + 3; ++vertex) {
                const Vector2 at = corner + Vector2(list.Vertices[list.Indices[vertex]].Uv0) * span;
                uvLow = glm::min(uvLow, at);
                uvHigh = glm::max(uvHigh, at);
            }
            low = glm::max(low, uvLow - 1.5f * texel);
            high = glm::min(high, uvHigh + 1.5f * texel);
        }
        if (readsChange(low, high)) areas.Include(TriangleArea(list, first));
    }
    areas.ClampTo(size);
}

void GraphicsDevice::DrawParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                               const std::vector<PixelArea>& areas) {
    // Everything that the areas need is uploaded at once, since the driver may have to wait for the draws that read a
    // buffer or a texture before it can change it.
    TakeParts(list, areas);
    const bool draws = Upload(list, Parts_.Vertices, Parts_.Indices);
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t area = 0; area < areas.size(); ++area) {
        const PixelArea& part = areas[area];
        glScissor(origin.x + part.Min.x, origin.y + part.Min.y, part.Max.x - part.Min.x, part.Max.y - part.Min.y);
        Clear(background);
        const std::size_t first = area * list.Batches.size();
        if (draws) DrawBatches(list, Vector4(origin, size), &Parts_.Starts[first], &Parts_.Shaders[first]);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Show() {
    ShownParts_.clear();
    if (Pending_ == Pending::Copy) {
        Context_->ShowParts(PendingParts_);
        std::swap(ShownParts_, PendingParts_);
    } else if (Pending_ == Pending::Swap) {
        Context_->ShowWhole();
        // A swap leaves the back buffer undefined.
        if (Context_->CanShowParts()) Kept_.IsDrawn = false;
    }
    Pending_ = Pending::Nothing;
}

Bitmap GraphicsDevice::ReadPresented() {
    if (!Kept_.IsDrawn) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, Kept_.Frame);
    Bitmap picture = ReadPixels(Kept_.Origin, Kept_.Size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
    const OffscreenTarget target(size);
    if (!target.IsUsable()) throw ArgumentOutOfRangeError("The picture is too large to draw.");
    Draw(list, {0, 0}, size, background);
    return ReadPixels({0, 0}, size);
}

const GraphicsDevice::Program& GraphicsDevice::ProgramFor(const Shader* own, ShaderSet shared) {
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
    if (const auto known = Programs_.find(key); known != Programs_.end()) return known->second;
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
    return Programs_[key] = {name, glGetUniformLocation(name, "uViewport")};
}

void GraphicsDevice::UploadAtlas() {
    Atlas& atlas = Atlas::Instance();
    const std::vector<Atlas::Change> changes = atlas.TakeChanges();
    if (changes.empty()) return;

    glActiveTexture(GL_TEXTURE0 + AtlasUnit);
    const int side = atlas.Side();
    if (std::exchange(AtlasSide_, side) != side) {
        IsAtlasNew_ = true;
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
        if (AtlasChanges_.size() < MostAtlasChanges) {
            AtlasChanges_.push_back(region);
        } else {
            IsAtlasNew_ = true;
        }
    }
}

void GraphicsDevice::UploadItems(const std::vector<DrawItem>& items) {
    constexpr int Width = DrawItem::PerRow * DrawItem::Texels;
    const int fullRows = static_cast<int>(items.size()) / DrawItem::PerRow;
    const int rest = static_cast<int>(items.size()) % DrawItem::PerRow;
    glActiveTexture(GL_TEXTURE0 + ItemsUnit);
    if (fullRows >= ItemRows_) {
        ItemRows_ = (fullRows + 1) * 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Width, ItemRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, fullRows, GL_RGBA, GL_FLOAT, items.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * DrawItem::Texels, 1, GL_RGBA, GL_FLOAT,
                    items.data() + fullRows * DrawItem::PerRow);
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
