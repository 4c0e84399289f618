// What assistive technology hears of the game: texts said politely (the selected word, a letter,
// a check's result, the completion), and the controls on show as a list of names, roles and
// states. Each front end gives it its own voice: the browser a hidden live region and hidden
// buttons, the desktop the window title, tests a capturing fake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What an announcement is about: a front end may say only some kinds.
enum class Announcement { Selection, Letter, Check, Completion };

// One control a player can press now, as a screen reader names it.
struct AccessibleControl {
    std::string name;  // its caption, e.g. "Mendatar" or "TTS 3"
    std::string role;  // "button" or "switch"
    std::string state; // "" or e.g. "aktif", "nonaktif", "terkunci", "selesai", "tidak tersedia"

    bool operator==(const AccessibleControl&) const = default;
};

class Announcer {
public:
    virtual ~Announcer() = default;
    // Says `text` after whatever is being said, without interrupting it.
    virtual void Announce(Announcement kind, std::string_view text) = 0;
    // The controls on show, in the order a finger would meet them; sent only when they change.
    virtual void DescribeControls(const std::vector<AccessibleControl>& controls) = 0;
};

// Keeps everything it is told, for tests.
class CapturingAnnouncer final : public Announcer {
public:
    struct Said {
        Announcement kind;
        std::string text;
    };
    void Announce(Announcement kind, std::string_view text) override { said.push_back({kind, std::string(text)}); }
    void DescribeControls(const std::vector<AccessibleControl>& list) override { controls = list; }
    // The last text of that kind ("" when none was said).
    std::string Last(Announcement kind) const {
        for (auto it = said.rbegin(); it != said.rend(); ++it) {
            if (it->kind == kind) {
                return it->text;
            }
        }
        return "";
    }

    std::vector<Said> said;
    std::vector<AccessibleControl> controls;
};

} // namespace platform
