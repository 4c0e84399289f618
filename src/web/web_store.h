// The browser's settings store: every value in the page's local storage, written at once, read
// from an in-memory copy.
#pragma once

#include "platform/settings_store.h"

#include <memory>
#include <string>

namespace platform {
class Log;
}

namespace web {

// Opens the store in the browser's local storage. A browser that refuses it (private mode, no
// quota, storage switched off) gives a store kept in memory only: `persistent` says which, and
// `why` the browser's reason.
struct OpenedStore {
    std::unique_ptr<platform::SettingsStore> store;
    bool persistent = false;
    std::string why;
};
OpenedStore OpenBrowserSettingsStore(platform::Log& log);

} // namespace web
