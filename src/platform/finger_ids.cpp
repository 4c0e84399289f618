// The lowest free finger id for each finger that goes down.
#include "platform/finger_ids.h"

#include <algorithm>

namespace platform {

int FingerIds::Take(int64_t hostId, int lowest) {
    if (const auto known = m_ids.find(hostId); known != m_ids.end()) {
        return known->second;
    }
    int id = lowest;
    while (std::any_of(m_ids.begin(), m_ids.end(), [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    m_ids.emplace(hostId, id);
    return id;
}

std::optional<int> FingerIds::Find(int64_t hostId) const {
    const auto known = m_ids.find(hostId);
    if (known == m_ids.end()) {
        return std::nullopt;
    }
    return known->second;
}

} // namespace platform
