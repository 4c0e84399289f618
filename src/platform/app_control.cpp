// Quitting and opening addresses: handed to the back end's control, or noted when headless.
#include "platform/application.h"

namespace platform {

// Notes and logs what the game asks of the system, then passes it to m_control when there is one.
void Application::Quit() {
    m_quitRequested = true;
    GetLog().Info("quit requested");
    if (m_control != nullptr) {
        m_control->Quit();
    }
}

// Without a control quitting counts as possible, since Quit still sets m_quitRequested.
bool Application::CanQuit() const { return m_control == nullptr || m_control->CanQuit(); }

void Application::OpenUrl(std::string_view address) {
    if (m_control != nullptr) {
        GetLog().Info("opening address " + std::string(address));
        m_control->OpenUrl(address);
        return;
    }
    GetLog().Info("no system handler to open address " + std::string(address));
}

void Application::Share(std::string_view text) {
    // Kept in both cases, so the last shared line can be read back with or without a control.
    m_lastShared = std::string(text);
    if (m_control == nullptr) {
        m_services.log.Info("shared: " + m_lastShared);
        return;
    }
    m_control->Share(text);
}

} // namespace platform
