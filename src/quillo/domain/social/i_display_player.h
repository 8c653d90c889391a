#pragma once

#include <string>

#include "base/enum.h"
#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerResumo;

NAMED_ENUM(FriendSource, Unknown = 0, Quillo, Facebook);

/// A player as friend and search lists show them, whichever network they come from.
class IDisplayPlayer : public virtual Object {
public:
    virtual std::string DisplayName() const = 0;
    virtual std::string AvatarUrl() const = 0;
    /// Empty without a Facebook link.
    virtual std::string FacebookId() const = 0;
    virtual bool ContentCreator() const = 0;
    /// Empty until the player's account in the game has been found.
    virtual Guid QuilloId() const = 0;
    virtual FriendSource Source() const = 0;
    virtual void UpdateQuilloId(const Ref<PlayerResumo>& playerSummary) = 0;
};

}  // namespace Velkor::Quillo::Domain
