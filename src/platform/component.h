// Components: behaviours attached to scene objects, with Awake, Start, Update and OnDestroy.
#pragma once

#include "platform/sequence.h"

#include <string>
#include <vector>

namespace platform {

class Application;
class GameObject;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }
    bool attached() const { return m_gameObject != nullptr; }
    Application& App() const;

    // Awake runs when the component is added; Start once before its first frame; Update every
    // frame while its object is active in the hierarchy; OnDestroy when its object goes.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

    // The short type name shown in tree dumps.
    std::string TypeName() const;

    // Starts a timed sequence owned by this component: its first step runs at once and it ends
    // with the component.
    void StartCoroutine(Sequence sequence);
    void StopAllCoroutines();
    bool HasRunningCoroutines() const;

    bool started() const { return m_started; }

private:
    friend class GameObject;
    friend class Application;
    GameObject* m_gameObject = nullptr;
    bool m_started = false;
    // Sequences before this index were stopped; the frame loop drops them between steps.
    size_t m_cancelledCount = 0;
    std::vector<Sequence> m_sequences;
};

} // namespace platform
