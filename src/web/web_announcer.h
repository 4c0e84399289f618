// The browser's voice for a screen reader: a visually hidden live region the page reads politely,
// and a hidden list of labelled buttons that stand for the controls on show and press them.
#pragma once

#include "platform/announcer.h"

#include <string>
#include <vector>

namespace web {

// `text` as a JSON string's inside (quotes, backslashes and control characters escaped).
std::string JsonEscaped(const std::string& text);
// The controls as the page's JSON list: [{"name":..,"role":..,"state":..}, ...].
std::string ControlsJson(const std::vector<platform::AccessibleControl>& controls);

class BrowserAnnouncer final : public platform::Announcer {
public:
    // Puts the live region and the controls' list into the page.
    void Start();
    void Announce(platform::Announcement kind, std::string_view text) override;
    void DescribeControls(const std::vector<platform::AccessibleControl>& controls) override;

private:
    std::vector<platform::AccessibleControl> m_shown;
    bool m_started = false;
};

} // namespace web
