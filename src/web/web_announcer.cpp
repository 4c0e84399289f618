// The page's accessible view beside the canvas: the live region and the controls' buttons. A
// focused button comes into sight at the top of the page, so a sighted keyboard player sees it.
#include "web/web_announcer.h"

#include <emscripten.h>

#include <cstdio>

namespace web {

namespace {

// clang-format off
EM_JS(void, tts_a11y_start, (), {
    const hidden = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;' +
                   'clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap;';
    // Each button is hidden itself (a hidden list would clip its focused button too).
    const style = document.createElement('style');
    style.textContent = '#tts-controls button{' + hidden + '}' +
        '#tts-controls button:focus{position:fixed;left:8px;top:8px;width:auto;height:auto;' +
        'margin:0;clip:auto;clip-path:none;overflow:visible;padding:10px 16px;font:bold 18px sans-serif;' +
        'background:#fff;color:#10203a;border:3px solid #215c9e;border-radius:8px;z-index:10}';
    document.head.appendChild(style);
    const live = document.createElement('div');
    live.id = 'tts-live';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    live.setAttribute('aria-atomic', 'true');
    live.style.cssText = hidden;
    const list = document.createElement('div');
    list.id = 'tts-controls';
    list.setAttribute('role', 'group');
    list.setAttribute('aria-label', 'Kontrol permainan');
    list.style.cssText = 'position:absolute;left:0;top:0;width:0;height:0;';
    document.body.append(live, list);
    // What the canvas shows is said by the live region and the buttons.
    document.getElementById('game').setAttribute('aria-hidden', 'true');
    let emptied = 0;
    Module.ttsSay = (text) => {
        // Emptied first, so the same text said twice is read twice.
        live.textContent = "";
        clearTimeout(emptied);
        emptied = setTimeout(() => { live.textContent = text; }, 30);
    };
    Module.ttsControls = (json) => {
        const controls = JSON.parse(json);
        const focused = list.contains(document.activeElement) ? document.activeElement : null;
        const focusedName = focused ? focused.dataset.name : null;
        while (list.children.length > controls.length) list.lastChild.remove();
        controls.forEach((control, index) => {
            let button = list.children[index];
            if (!button) {
                button = document.createElement('button');
                button.type = 'button';
                button.addEventListener('click', () => {
                    Module.ccall('tts_press_control', 'number', ['number', 'string'],
                                 [Number(button.dataset.index), button.dataset.name]);
                });
                list.appendChild(button);
            }
            button.dataset.index = index;
            button.dataset.name = control.name;
            const isSwitch = control.role === 'switch';
            button.textContent = control.name + (!isSwitch && control.state ? ", " + control.state : "");
            if (isSwitch) {
                button.setAttribute('role', 'switch');
                button.setAttribute('aria-checked', control.state === 'aktif' ? 'true' : 'false');
            } else {
                button.removeAttribute('role');
                button.removeAttribute('aria-checked');
            }
            if (control.state === 'tidak tersedia') button.setAttribute('aria-disabled', 'true');
            else button.removeAttribute('aria-disabled');
        });
        // A player on a control that went (a menu closed, a screen changed) lands on the same
        // name if it is still there, else on the first control.
        if (focused && !list.contains(document.activeElement) || focused && focused.dataset.name !== focusedName) {
            const same = [...list.children].find((button) => button.dataset.name === focusedName);
            (same || list.firstChild || document.body).focus();
        }
    };
});

EM_JS(void, tts_a11y_say, (const char* text), { Module.ttsSay(UTF8ToString(text)); });

EM_JS(void, tts_a11y_controls, (const char* json), { Module.ttsControls(UTF8ToString(json)); });
// clang-format on

} // namespace

std::string JsonEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ControlsJson(const std::vector<platform::AccessibleControl>& controls) {
    std::string json = "[";
    for (const platform::AccessibleControl& control : controls) {
        json += json.size() > 1 ? "," : "";
        json += "{\"name\":\"" + JsonEscaped(control.name) + "\",\"role\":\"" + JsonEscaped(control.role) +
                "\",\"state\":\"" + JsonEscaped(control.state) + "\"}";
    }
    return json + "]";
}

void BrowserAnnouncer::Start() {
    tts_a11y_start();
    m_started = true;
}

void BrowserAnnouncer::Announce(platform::Announcement, std::string_view text) {
    if (m_started) {
        tts_a11y_say(std::string(text).c_str());
    }
}

void BrowserAnnouncer::DescribeControls(const std::vector<platform::AccessibleControl>& controls) {
    if (!m_started || controls == m_shown) {
        return;
    }
    m_shown = controls;
    tts_a11y_controls(ControlsJson(controls).c_str());
}

} // namespace web
