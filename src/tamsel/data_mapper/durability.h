#pragma once

namespace Velkor::Tamsel::DataMapper {

/// When a rewrite of the store must be on the disk: soon after it returns, or before, for what a kill must never take
/// from the player.
enum class Durability { Soon, BeforeReturning };

}  // namespace Velkor::Tamsel::DataMapper
