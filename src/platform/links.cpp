/*
 * Follows symbolic links by hand, one at a time. resolvedPath walks a whole path from its root,
 * keeping the parts still to take on a stack and putting a link's target there in the link's
 * place. followLinks chases just the link at the end of a path and asks mayFollow before each hop.
 * Both look with lstat, so a name that does not exist counts as a plain name, and both give up
 * after 40 links, which is what ends a loop.
 */
#include "platform/links.h"

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows for one path.
constexpr int kMaxLinks = 40;

bool isLink(const fs::path& path, struct stat& info) { return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode); }

// The parts of `path` after its root, last first: the next to take is at the back.
void pushParts(const fs::path& path, std::vector<fs::path>& parts) {
  // For "/a/b/c" this appends c, b, a, so a is taken first.
  const fs::path relative = path.relative_path();
  std::vector<fs::path> forward(relative.begin(), relative.end());
  parts.insert(parts.end(), forward.rbegin(), forward.rend());
}

// The kernel's rule for links in a sticky folder that everyone may write.
bool mayFollow(const fs::path& link, const struct stat& linkInfo) {
  const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
  struct stat folderInfo {};
  // A folder that cannot be examined gives no ground for a refusal.
  if (::stat(folder.c_str(), &folderInfo) != 0) return true;
  const bool shared = (folderInfo.st_mode & S_ISVTX) && (folderInfo.st_mode & S_IWOTH);
  return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folderInfo.st_uid;
}

}  // namespace

std::optional<fs::path> resolvedPath(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = path.is_absolute() ? path : fs::current_path(ec) / path;
  if (ec) return std::nullopt;
  std::vector<fs::path> parts;
  pushParts(absolute, parts);
  fs::path done = absolute.root_path();
  for (int links = 0; !parts.empty();) {
    const fs::path part = parts.back();
    parts.pop_back();
    if (part.empty() || part == ".") continue;
    // Taken after the links before it: with /a a link to /x/y, "/a/.." gives /x, not /.
    if (part == "..") {
      done = done.parent_path();
      continue;
    }
    const fs::path next = done / part;
    struct stat info {};
    if (!isLink(next, info)) {
      done = next;
      continue;
    }
    if (++links > kMaxLinks) return std::nullopt;
    const fs::path target = fs::read_symlink(next, ec);
    if (ec) return std::nullopt;
    // A relative target continues from `done`, which is still the folder holding the link.
    if (target.is_absolute()) done = target.root_path();
    pushParts(target, parts);
  }
  return done;
}

LinkEnd followLinks(const fs::path& path) {
  LinkEnd end{path, {}};
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (!isLink(end.target, info)) return end;
    if (hops == kMaxLinks) {
      end.refusal = "leads through more than " + std::to_string(kMaxLinks) + " symbolic links";
      return end;
    }
    if (!mayFollow(end.target, info)) {
      constexpr const char* kWhy = " of another user in a folder that all users may write; it is not followed";
      end.refusal = hops == 0 ? std::string("is a symbolic link") + kWhy
                              : "leads to the symbolic link " + end.target.string() + kWhy;
      return end;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(end.target, ec);
    if (ec) {
      end.refusal = "is a symbolic link that cannot be read (" + ec.message() + ")";
      return end;
    }
    // A relative target counts from the link's folder: /tmp/a pointing to "b" leads to /tmp/b.
    end.target = next.is_absolute() ? next : end.target.parent_path() / next;
  }
}

}  // namespace eng
