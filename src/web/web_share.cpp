// navigator.share where it exists (phones), else the clipboard; neither blocks the frame loop.
#include "web/web_share.h"

#include <emscripten.h>

#include <string>

namespace {

EM_JS(void, tts_share_text, (const char* utf8), {
    const text = UTF8ToString(utf8);
    if (navigator.share) {
        navigator.share({text: text}).catch(() => {});
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(() => {});
    }
});

} // namespace

namespace web {

void ShareText(std::string_view text) { tts_share_text(std::string(text).c_str()); }

} // namespace web
