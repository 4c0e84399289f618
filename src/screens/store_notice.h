// The notice that tells the player their progress will not be kept this time, because the
// settings store file could not be used (the log says why).
#pragma once

#include "platform/application.h"

#include <string_view>

namespace screens {

inline constexpr std::string_view STORE_NOTICE_TEXT = "Kemajuan tidak akan disimpan kali ini";
inline constexpr std::string_view STORE_NOTICE_NAME = "StoreNotice";

// When the store stands in for a file that could not be used, places the notice on a root that
// survives screen changes, above every screen; a tap hides it. Returns whether it was placed.
// A store kept in memory by choice (tests, a script without --store) shows nothing.
bool ShowStoreNoticeIfNeeded(platform::Application& app);

} // namespace screens
