#pragma once
// Symbolic links on the way to a file the game reads or writes.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// `path` with every symbolic link in it followed, a last one whose target does not exist yet
// too, and "." and ".." taken out: the file a write to `path` would make or replace. Nothing
// for a link loop or a link that cannot be read.
std::optional<std::filesystem::path> resolvedPath(const std::filesystem::path& path);

// Where the links at the end of `path` lead (the target need not exist), followed one by one as
// the kernel follows links in a folder that everyone may write and only owners may delete from
// (as /tmp): a link there is followed only when its owner is this process's user or the folder's
// owner. A link that may not be followed, a loop or an unreadable link sets `refusal` instead.
struct LinkEnd {
  std::filesystem::path target;
  std::string refusal;
};
LinkEnd followLinks(const std::filesystem::path& path);

}  // namespace eng
