// The scene graph: named objects with a parent, ordered children, a rect transform and components.
#pragma once

#include "platform/vec.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Application;
class Component;

// Where an object is drawn and hit-tested: through the orthographic camera, or on the
// screen-space overlay laid out in reference pixels.
enum class RenderSpace { World, Overlay };

class GameObject {
public:
    GameObject(Application& app, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Application& App() const { return *m_app; }

    std::string name;
    // Position relative to the parent's anchor point (see WorldPosition).
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    // Kept but never applied: nothing in the game rotates.
    Vec3 localRotation;
    // Rect transform: layout size, the pivot held at the position, and the point of the
    // parent's rect (as fractions of its size) that localPosition is measured from.
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    // Roots only: within its space, a root with a higher value is drawn (and hit) above the rest.
    int sortOrder = 0;

    // Tree.
    GameObject* Parent() const { return m_parent; }
    size_t ChildCount() const { return m_children.size(); }
    GameObject* GetChild(size_t index) const;
    int SiblingIndex() const;
    void SetAsLastSibling();
    // Moves the object under `parent` (nullptr: a root of the scene). With keepWorld the world
    // position and scale stay where they were.
    void SetParent(GameObject* parent, bool keepWorld = true);
    GameObject& CreateChild(std::string childName);
    // Depth-first, self first; only this subtree.
    GameObject* Find(std::string_view objectName);
    const GameObject* Find(std::string_view objectName) const;
    // A path of names separated by '/', each step among direct children.
    GameObject* FindPath(std::string_view path);
    GameObject& Root();
    bool IsDescendantOf(const GameObject& ancestor) const;

    // Show / hide.
    bool activeSelf() const { return m_active; }
    void SetActive(bool active);
    bool activeInHierarchy() const;

    // Deferred to the end of the frame.
    void Destroy();
    // This object or one above it was destroyed: it goes at the end of the frame, and until then
    // it is not found, hit, updated or resumed.
    bool IsDestroyPending() const;

    // Survives screen changes (only meaningful on a root).
    void DontDestroyOnLoad();
    bool SurvivesScreenChanges() const;

    RenderSpace Space() const;
    void SetSpace(RenderSpace space) { m_space = space; }

    // On an overlay root: it spans the whole screen, also the strip kept for the banner.
    bool ignoresBottomInset = false;

    // Placement in the space the object lives in.
    Vec3 WorldPosition() const;
    Vec3 WorldScale() const;
    void SetWorldPosition(const Vec3& world);
    // The object's rect in its space: lower-left and upper-right corners.
    void WorldRect(Vec2& lowerLeft, Vec2& upperRight) const;

    // Components. AddComponent runs the component's Awake at once.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    // Sets the component's fields (as a screen design does) before its Awake runs.
    template <class T, class F> T& AddConfiguredComponent(F&& configure);
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Takes a component off this object without destroying it; it gets no further calls.
    std::unique_ptr<Component> ReleaseComponent(Component& component);

    // For the application's tree walks.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }

private:
    friend class Application;
    Component& AttachComponent(std::unique_ptr<Component> component);
    Vec3 AnchorOffset() const;
    std::unique_ptr<GameObject> DetachFromParent();

    Application* m_app;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_destroyPending = false;
    bool m_survivesScreenChanges = false;
    RenderSpace m_space = RenderSpace::World;
};

} // namespace platform

#include "platform/component.h"

namespace platform {

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(AttachComponent(std::move(component)));
}

template <class T, class F> T& GameObject::AddConfiguredComponent(F&& configure) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>();
    // Configuring may already reach the object and the app (a widget's setters do).
    component->m_gameObject = this;
    configure(*component);
    return static_cast<T&>(AttachComponent(std::move(component)));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : m_children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& component : m_components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
        }
    }
    for (const auto& child : m_children) {
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

} // namespace platform
