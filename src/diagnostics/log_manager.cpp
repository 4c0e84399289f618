// The log front: each message goes unchanged to the platform's log while logging is on.
#include "diagnostics/log_manager.h"

#include "platform/application.h"

namespace diagnostics {

LogManager* LogManager::Instance = nullptr;

void LogManager::Awake() {
    Instance = this;
    isLogging = true;
}

void LogManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void LogManager::LogMessage(std::string_view message) {
    if (isLogging) {
        App().GetLog().Info(message);
    }
}

void LogManager::LogWarning(std::string_view message) {
    if (isLogging) {
        App().GetLog().Warning(message);
    }
}

void LogManager::LogError(std::string_view message) {
    if (isLogging) {
        App().GetLog().Error(message);
    }
}

} // namespace diagnostics
