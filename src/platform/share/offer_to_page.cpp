#include "platform/share/file_share.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// 1: the page's share sheet was opened with the file; 2: the file was downloaded. A share sheet
// the player closes keeps the file unsent; one that fails otherwise downloads it instead.
EM_JS(int, offerFileToPage, (const char* name, const char* type, const std::uint8_t* bytes, int size), {
  const file = new File([HEAPU8.slice(bytes, bytes + size)], UTF8ToString(name), { type: UTF8ToString(type) });
  const download = () => {
    const address = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = address;
    link.download = file.name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 60000);
  };
  if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file] }).catch((e) => { if (e.name !== 'AbortError') download(); });
    return 1;
  }
  download();
  return 2;
});
#endif

namespace eng {

ShareOutcome offerToPage(const SharedFile& file) {
#ifdef __EMSCRIPTEN__
  const std::string name = file.name + file.extension;
  const int how = offerFileToPage(name.c_str(), file.mimeType.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size()));
  return {true, how == 1 ? "Shared " + name : "Downloaded " + name};
#else
  return {false, "Only a browser page can share " + file.name};
#endif
}

}  // namespace eng
