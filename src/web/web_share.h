// The browser's application control: sharing a line through the share sheet where the browser has one,
// else the clipboard; quitting and addresses stay with the page.
#pragma once

#include "platform/app_control.h"
#include "platform/log.h"

namespace web {

class BrowserAppControl final : public platform::AppControl {
public:
    explicit BrowserAppControl(platform::Log& log) : m_log(log) {}
    void Quit() override {}
    void OpenUrl(std::string_view address) override;
    void Share(std::string_view text) override;

private:
    platform::Log& m_log;
};

} // namespace web
