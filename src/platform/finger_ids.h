// The game's finger ids for a host's own pointer ids: each finger that goes down takes the lowest
// free id (0 is the primary pointer) and gives it back when it lifts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace platform {

class FingerIds {
public:
    // The id for a finger that went down: the lowest free one from `lowest` up (1 while the mouse
    // holds the primary pointer). A finger already down keeps its id.
    int Take(int64_t hostId, int lowest = 0);
    // The id of a finger that is down; nullopt for one the game never saw go down.
    std::optional<int> Find(int64_t hostId) const;
    void Release(int64_t hostId) { m_ids.erase(hostId); }
    bool Empty() const { return m_ids.empty(); }

private:
    std::map<int64_t, int> m_ids;
};

} // namespace platform
