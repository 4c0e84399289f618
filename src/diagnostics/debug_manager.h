// The developer's debug overlay. Today only its board flag exists; the menu comes with the
// diagnostics work.
#pragma once

#include "platform/component.h"

namespace diagnostics {

class DebugManager : public platform::Component {
public:
    static DebugManager* Instance;

    // While set, every board that is built shows its solution.
    bool isAutoSolveGridOnGeneration = false;
    // The developer's overlay; a solved board hides it so the celebration is seen.
    platform::GameObject* debugMenu = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace diagnostics
