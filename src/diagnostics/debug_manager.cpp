// The debug overlay's registration.
#include "diagnostics/debug_manager.h"

namespace diagnostics {

DebugManager* DebugManager::Instance = nullptr;

void DebugManager::Awake() { Instance = this; }

void DebugManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace diagnostics
