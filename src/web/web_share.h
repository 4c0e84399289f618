// Sharing a line from the page: the browser's share sheet where it has one, else the clipboard.
#pragma once

#include <string_view>

namespace web {

// Neither way blocks the frame loop; a refusal (the player closed the sheet) is no error.
void ShareText(std::string_view text);

} // namespace web
