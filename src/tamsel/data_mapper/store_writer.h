#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Velkor::Tamsel::DataMapper {

/// Takes the store's rewrites of whole files to the disk on a thread of its own, one after the other in the order
/// taken, so that a frame never waits for a disk that other programs keep busy. Until a rewrite has reached the disk,
/// its content stands in for the file to whoever reads it. A rewrite that is followed by another of the same file
/// before its turn is left out. Any thread; one for the whole process.
namespace StoreWriter {

/// The content that `file` is about to have, if a rewrite of it is on its way.
std::optional<std::string> Pending(const std::string& file);

/// Queues a rewrite of `file`: `write` is run on the writer's thread with `content`. A failure is logged, and the
/// content keeps standing in for the file until a later rewrite of it succeeds.
void Write(const std::string& file, std::string content, std::function<void(const std::string& content)> write);

/// Rewrites `file` on the caller's thread, once every rewrite queued before it has reached the disk or failed, and
/// returns once it is on the disk; a failure is thrown, and the file keeps what it had. For what a kill must never
/// take from the player, such as who they are.
void WriteNow(const std::string& file, std::string content, std::function<void(const std::string& content)> write);

/// Returns once every rewrite queued so far has reached the disk or failed.
void Flush();

/// Forgets the rewrites of files in `folder`, or of the file itself, that have yet to reach the disk, and waits for
/// one that is under way. Whoever deletes files of a store calls this first, or a rewrite could bring them back.
void Discard(const std::string& folder);

}  // namespace StoreWriter

}  // namespace Velkor::Tamsel::DataMapper
