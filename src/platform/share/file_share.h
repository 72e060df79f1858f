#pragma once
// Handing a file the game made (a picture to keep or show others) to the device: on a desktop it
// is saved as a new file in a folder, in a browser it goes to the page's share sheet or is
// downloaded. What the player is told comes back in words.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct SharedFile {
  std::string name;      // shown to the player and used for the file, without its extension
  std::string extension; // ".png"
  std::string mimeType;  // "image/png"
  std::vector<std::uint8_t> bytes;
};

struct ShareOutcome {
  bool ok = false;
  std::string message;  // where it went, or why it did not
};

// Saves `file` as a new file in `folder` (made if missing), never over one that exists: a name
// already taken gets " (2)", " (3)" … before its extension. A failure leaves no file behind.
ShareOutcome saveToFolder(const std::string& folder, const SharedFile& file);

// The browser page: its share sheet with the file where the page may share files, else a
// download. Only in the browser build.
ShareOutcome offerToPage(const SharedFile& file);

}  // namespace eng
