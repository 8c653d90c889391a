/*
 * Renders a camera's picture on request and encodes it as PNG or JPG.
 */
#include "tamsel/util/screen_capture.h"

#include "base/field_table.h"
#include "engine/render/camera.h"

namespace Velkor::Tamsel::Util {

FIELD_TABLE(ScreenCapture, (Component), Camera);

std::string ScreenCapture::GetImageAsBytes(encodeTo format) const {
    // Refused before rendering when the camera has no target.
    if (!Camera->HasTarget()) throw ArgumentNullError("activeTexture");
    Bitmap picture = Camera->Render();
    picture.DropAlpha();
    const auto bytes = format == encodeTo::Jpg ? picture.EncodeJpg() : picture.EncodePng();
    // The string holds raw bytes, zeros included, so its length must travel with it.
    return {bytes.begin(), bytes.end()};
}

}  // namespace Velkor::Tamsel::Util
