#pragma once
// Whole-file writes that survive the process being killed or the machine losing power at any moment:
// the target holds either its old or its new bytes, never a mix, never nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Replaces `target` with `bytes`: writes `<target>.tmp` in the same folder, flushes it to the disk,
/// renames it over the target, then flushes the folder so the rename itself is durable.
/// Returns false with `error` set (and the target untouched) when any step fails.
/// Not for concurrent writers of the same target.
bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string& error);

/// Reads a whole regular file. False with `error` set when it cannot be opened or read
/// (a folder in its place, no permission, an I/O error). `exists` tells absent from unreadable.
bool readWholeFile(const std::filesystem::path& file, std::string& out, bool& exists, std::string& error);

/// Renames a damaged file out of the way to `<file>.corrupt-<UTC time>` (with `-2`, `-3` ... when that
/// name is taken), so nothing ever writes over what it might still hold. Returns the new name, or
/// nothing with `error` set when the rename fails.
std::optional<std::filesystem::path> moveAsideDamaged(const std::filesystem::path& file, std::string& error);

}  // namespace eng
