#include "tamsel/pellum/sprite_maker.h"

#include "base/logging.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "tamsel/threading/thread_context.h"

namespace Velkor::Tamsel::Pellum {
namespace {

Ref<Sprite> MakeSync(std::string_view bytes) {
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (std::optional<Bitmap> bitmap = Bitmap::Decode(data)) return New<Sprite>(New<Texture>(std::move(*bitmap)));
    const auto drawing = New<Sprite>("fetched", std::string(bytes));
    // A download ends at no particular frame, so nothing is lost if the drawing shows a frame after it.
    drawing->LetAppearWhenMade();
    return drawing;
}

}  // namespace

Ref<Sprite> SpriteMaker::Make(std::string_view bytes) {
    if (!Threading::ThreadContext::OnMainThread()) throw InvalidOperationError("not on main thread");
    try {
        return MakeSync(bytes);
    } catch (const std::exception& error) {
        Log::I(this, "Failed to make sprite");
        Log::E(this, error);
        return nullptr;
    }
}

}  // namespace Velkor::Tamsel::Pellum
