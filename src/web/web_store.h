// The browser's settings store: every value in the page's local storage, written at once (or, when
// the storage is full, as soon as it takes writes again), read from an in-memory copy.
#pragma once

#include "platform/settings_store.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Log;
}

namespace web {

// Opens the store in the browser's local storage. A browser that refuses it (private mode,
// storage switched off) gives a store kept in memory only: `persistent` says which, and `why` the
// browser's reason. A full storage is still read; what is set then waits until there is room.
// `onOtherTab` is told when another tab of the game changed a value (the page should draw).
struct OpenedStore {
    std::unique_ptr<platform::SettingsStore> store;
    bool persistent = false;
    std::string why;
};
OpenedStore OpenBrowserSettingsStore(platform::Log& log, std::function<void()> onOtherTab = {});

} // namespace web
