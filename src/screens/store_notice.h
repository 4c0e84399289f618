// The notice that tells the player their progress will not be kept this time, because the
// settings store file could not be used (the log says why).
#pragma once

#include "platform/application.h"

#include <string_view>

namespace screens {

inline constexpr std::string_view STORE_NOTICE_TEXT = "Kemajuan tidak akan disimpan kali ini";
// While writes wait for the file (a full disk, a lock, an I/O fault) or were refused.
inline constexpr std::string_view STORE_UNSAVED_TEXT = "Kemajuan belum tersimpan";
// Once, after a damaged store file of this game was set aside for a fresh one.
inline constexpr std::string_view STORE_MOVED_ASIDE_TEXT = "Simpanan lama rusak dan disisihkan; kemajuan disimpan baru";
inline constexpr std::string_view STORE_NOTICE_NAME = "StoreNotice";

// Follows the store from now on, every frame: when it stands in for a file that could not be
// used, set a damaged file aside, or cannot save during play, the notice shows on a root that
// survives screen changes, above every screen; a tap hides it. Returns whether one shows now.
// A store kept in memory by choice (tests, a script without --store) shows nothing.
bool ShowStoreNoticeIfNeeded(platform::Application& app);

// The notice's strip once it was ever needed (shown or tapped away), else none.
platform::GameObject* StoreNoticeStrip(const platform::Application& app);

} // namespace screens
