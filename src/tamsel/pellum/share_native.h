/*
 * Offers the sharing of a link or an image as an interface, with an implementation that hands both
 * to the platform's share sheet.
 */
#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Tamsel::Pellum {

class IShareNative : public virtual Object {
public:
    virtual void ShareLink(const std::string& subject, const std::string& body) = 0;
    // The image is passed as a URI and announced as a PNG.
    virtual void ShareImage(const std::string& subject, const std::string& imageUri) = 0;
};

/// Opens the platform's share sheet.
class ShareNative : public IShareNative {
public:
    void ShareLink(const std::string& subject, const std::string& body) override;
    void ShareImage(const std::string& subject, const std::string& imageUri) override;
};

}  // namespace Velkor::Tamsel::Pellum
