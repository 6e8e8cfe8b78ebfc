#pragma once
// Whole-file writes that survive the process being killed or the machine losing power at any moment:
// the target holds either its old or its new bytes, never a mix, never nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Replaces `target` with `bytes`: writes a temporary file `<target>.tmp-XXXXXX` of its own in the
/// same folder (created exclusively, so a link there is never followed), flushes it to the disk,
/// renames it over the target (a link at the target is replaced, not followed), then flushes the
/// folder so the rename itself is durable. Returns false with `error` set (and the target untouched)
/// when any step fails. Concurrent writers of one target each land whole; the last rename wins.
bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string& error);

/// Removes the temporary files that writes of `target` cut short by a kill left behind. Only for the
/// target's one writer (the data folder's lock holder): another writer's file in flight would go too.
void removeLeftoverTemporaries(const std::filesystem::path& target);

/// Reads a whole regular file of at most `maxBytes` (what its writer ever writes: a larger one is
/// damaged, and never loaded into memory). False with `error` set when it cannot be opened or read
/// (a folder in its place, no permission, an I/O error) or is larger. `exists` tells absent from
/// unreadable.
bool readWholeFile(const std::filesystem::path& file, std::string& out, bool& exists, std::string& error,
                   size_t maxBytes);

/// The cap for a small settings or state file of a few fields: anything larger was not written by the game.
inline constexpr size_t kSmallFileBytes = 64 * 1024;

/// Renames a damaged file out of the way to `<file>.corrupt-<UTC time>` (with `-2`, `-3` ... when that
/// name is taken), so nothing ever writes over what it might still hold. Returns the new name, or
/// nothing with `error` set when the rename fails.
std::optional<std::filesystem::path> moveAsideDamaged(const std::filesystem::path& file, std::string& error);

}  // namespace eng
