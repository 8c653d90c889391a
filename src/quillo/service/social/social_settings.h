#pragma once

#include <string>

#include "tamsel/core/tamsel_settings.h"

namespace Velkor::Quillo::Service {

/// The section of the settings file for the social networks.
class SocialSettings : public Tamsel::Core::ISettings {
public:
    REFLECTED(SocialSettings);

    static constexpr const char* SectionName = "Velkor.Quillo.Service.SocialSettings";

    /// Goes into a limited login's token, and must be one that the game's server accepts.
    std::string FacebookNonce;

    // The game's pages.
    std::string FacebookUrl;
    std::string InstagramUrl;
    std::string TwitterUrl;
    std::string TikTokUrl;

    // Its communities.
    std::string FacebookGroupUrl;
    std::string DiscordUrl;
};

}  // namespace Velkor::Quillo::Service
