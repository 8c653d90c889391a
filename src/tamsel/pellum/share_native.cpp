/*
 * Turns each request into one call to the platform's share sheet, with a MIME type that tells text
 * from an image.
 */
#include "tamsel/pellum/share_native.h"

#include "platform/i_share_sheet.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Pellum {

void ShareNative::ShareLink(const std::string& subject, const std::string& body) {
    Platform::Get<Platform::IShareSheet>()->Share(
        {.MimeType = "text/plain", .ChooserTitle = "Share Via", .Subject = subject, .Text = body});
}

void ShareNative::ShareImage(const std::string& subject, const std::string& imageUri) {
    // The subject doubles as the chooser's title, and no text goes with the image.
    Platform::Get<Platform::IShareSheet>()->Share(
        {.MimeType = "image/png", .ChooserTitle = subject, .Subject = subject, .ImageUri = imageUri});
}

}  // namespace Velkor::Tamsel::Pellum
