// A switchable front for the debug log: messages pass at their level while logging is on.
#pragma once

#include "platform/component.h"

#include <string_view>

namespace diagnostics {

class LogManager : public platform::Component {
public:
    static LogManager* Instance;

    // Logging switched on; every manager starts with it on, whatever its screen holds.
    bool isLogging = false;

    void Awake() override;
    void OnDestroy() override;

    void LogMessage(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);
};

} // namespace diagnostics
