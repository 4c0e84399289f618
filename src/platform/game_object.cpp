// Scene graph objects: tree edits, placement and component attachment.
#include "platform/game_object.h"

#include "platform/application.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace platform {

// Keeps a tree in which each object is owned by its parent's child list, or by the application's
// root list when it has no parent, while m_parent is a plain pointer back up. World placement,
// activity and pending destruction are not stored but worked out by walking up the parents on each
// call, so moving a subtree needs no update below it. Edits that change the tree or its state tell
// the application through MarkChanged. Components are owned by their object, and their sequences
// by the component, which runs the first step itself.
GameObject::GameObject(Application& app, std::string objectName) : name(std::move(objectName)), m_app(&app) {}

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

// Searches the list that owns the object, so the cost grows with the number of siblings; -1 means
// it is not in that list.
int GameObject::SiblingIndex() const {
    const auto& siblings = m_parent != nullptr ? m_parent->m_children : m_app->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& siblings = m_parent != nullptr ? m_parent->m_children : m_app->m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
        // Moves this object to the end and keeps the order of the others: A, B, C with A moved
        // becomes B, C, A.
        std::rotate(it, it + 1, siblings.end());
        m_app->MarkChanged();
    }
}

// Hands ownership to the caller, who must store the pointer in another list, or the object and its
// subtree are destroyed. The object must already be in its owner's list, since the search result
// is used directly.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = m_parent != nullptr ? m_parent->m_children : m_app->m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* at = this; at != nullptr; at = at->m_parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // IsDescendantOf counts the object itself, so this also refuses to make an object its own
    // parent. A cycle would cut the subtree off from the roots and make the walks up the parents
    // endless.
    if (parent == m_parent || (parent != nullptr && parent->IsDescendantOf(*this))) {
        return;
    }
    // Both values depend on the current parent, so they are read before detaching.
    const Vec3 world = WorldPosition();
    const Vec3 worldScale = WorldScale();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (parent != nullptr) {
        m_parent = parent;
        parent->m_children.push_back(std::move(self));
    } else {
        m_app->m_roots.push_back(std::move(self));
    }
    if (keepWorld) {
        // The local scale is what remains after the new parent's: world scale 2 under a parent of
        // scale 4 becomes 0.5. A zero parent scale cannot be divided out, so the value is then
        // kept as it is.
        const Vec3 parentScale = parent != nullptr ? parent->WorldScale() : Vec3{1, 1, 1};
        auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
        SetWorldPosition(world);
    }
    m_app->MarkChanged();
}

GameObject& GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(*m_app, std::move(childName));
    child->m_parent = this;
    GameObject& ref = *child;
    m_children.push_back(std::move(child));
    m_app->MarkChanged();
    return ref;
}

GameObject* GameObject::Find(std::string_view objectName) {
    return const_cast<GameObject*>(static_cast<const GameObject*>(this)->Find(objectName));
}

const GameObject* GameObject::Find(std::string_view objectName) const {
    // Checks the ancestors once here; the search below then needs only each object's own flag.
    if (IsDestroyPending()) {
        return nullptr;
    }
    // A destroyed object takes its whole subtree with it.
    auto search = [&objectName](const GameObject& at, auto& self) -> const GameObject* {
        if (at.m_destroyPending) {
            return nullptr;
        }
        if (at.name == objectName) {
            return &at;
        }
        for (const auto& child : at.m_children) {
            if (const GameObject* found = self(*child, self)) {
                return found;
            }
        }
        return nullptr;
    };
    return search(*this, search);
}

GameObject* GameObject::FindPath(std::string_view path) {
    GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        GameObject* next = nullptr;
        // Takes the first child with the name and never goes back to try a later one of the same
        // name. An empty path returns the starting object.
        for (const auto& child : at->m_children) {
            if (child->name == step) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

GameObject& GameObject::Root() {
    GameObject* at = this;
    while (at->m_parent != nullptr) {
        at = at->m_parent;
    }
    return *at;
}

void GameObject::SetActive(bool active) {
    if (m_active != active) {
        m_active = active;
        m_app->MarkChanged();
    }
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* at = this; at != nullptr; at = at->m_parent) {
        if (!at->m_active) {
            return false;
        }
    }
    return true;
}

void GameObject::Destroy() {
    if (!m_destroyPending) {
        m_destroyPending = true;
        m_app->MarkChanged();
    }
}

bool GameObject::IsDestroyPending() const {
    for (const GameObject* at = this; at != nullptr; at = at->m_parent) {
        if (at->m_destroyPending) {
            return true;
        }
    }
    return false;
}

void GameObject::DontDestroyOnLoad() {
    if (m_parent != nullptr) {
        // The flag goes on the root because SurvivesScreenChanges reads it only there, so a call
        // on a child keeps its whole tree.
        Root().m_survivesScreenChanges = true;
    } else {
        m_survivesScreenChanges = true;
    }
}

bool GameObject::SurvivesScreenChanges() const {
    const GameObject* at = this;
    while (at->m_parent != nullptr) {
        at = at->m_parent;
    }
    return at->m_survivesScreenChanges;
}

// Only the root's space counts; a value set on a child has no effect while it has a parent.
RenderSpace GameObject::Space() const {
    const GameObject* at = this;
    while (at->m_parent != nullptr) {
        at = at->m_parent;
    }
    return at->m_space;
}

// Distance from the parent's pivot to the anchor point, before scaling. With a parent 200 wide,
// pivot 0.5 and anchor 1, x is (1 - 0.5) * 200 = 100, the right edge. A root has no parent rect,
// so its anchor is ignored.
Vec3 GameObject::AnchorOffset() const {
    if (m_parent == nullptr) {
        return {};
    }
    return {(anchor.x - m_parent->pivot.x) * m_parent->size.x, (anchor.y - m_parent->pivot.y) * m_parent->size.y, 0};
}

Vec3 GameObject::WorldScale() const {
    Vec3 scale = localScale;
    for (const GameObject* at = m_parent; at != nullptr; at = at->m_parent) {
        scale = scale * at->localScale;
    }
    return scale;
}

Vec3 GameObject::WorldPosition() const {
    if (m_parent == nullptr) {
        return localPosition;
    }
    // With the parent at x 10 and scale 2, a local x of 5 and an offset of 100 give 10 + 2 * 105 =
    // 220.
    return m_parent->WorldPosition() + m_parent->WorldScale() * (localPosition + AnchorOffset());
}

void GameObject::SetWorldPosition(const Vec3& world) {
    if (m_parent == nullptr) {
        localPosition = world;
        return;
    }
    const Vec3 parentWorld = m_parent->WorldPosition();
    const Vec3 parentScale = m_parent->WorldScale();
    auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
    const Vec3 offset = AnchorOffset();
    // Undoes WorldPosition step by step, so the offset comes off after the division: (220 - 10) /
    // 2 - 100 = 5.
    localPosition = {divide(world.x - parentWorld.x, parentScale.x) - offset.x,
                     divide(world.y - parentWorld.y, parentScale.y) - offset.y,
                     divide(world.z - parentWorld.z, parentScale.z) - offset.z};
}

void GameObject::WorldRect(Vec2& lowerLeft, Vec2& upperRight) const {
    const Vec3 world = WorldPosition();
    const Vec3 scale = WorldScale();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    // The pivot is the point of the rect that lies on the position: width 200 and pivot 0.5 at x
    // 50 span -50 to 150.
    lowerLeft = {world.x - pivot.x * width, world.y - pivot.y * height};
    upperRight = {lowerLeft.x + width, lowerLeft.y + height};
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The owner is set before Awake, which may already call gameObject() or App().
    component->m_gameObject = this;
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_app->RegisterComponent(ref);
    Application& app = *m_app;
    app.GuardNamed([&ref] { return ref.TypeName() + ".Awake"; }, [&ref] { ref.Awake(); });
    app.MarkChanged();
    return ref;
}

std::unique_ptr<Component> GameObject::ReleaseComponent(Component& component) {
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it == m_components.end()) {
        return nullptr;
    }
    // Ownership is taken out before the erase, which would otherwise destroy the component. The
    // result is null when the component is not on this object.
    std::unique_ptr<Component> released = std::move(*it);
    m_components.erase(it);
    m_app->ForgetComponent(component);
    released->m_gameObject = nullptr;
    return released;
}

// Needs an attached component: before AttachComponent or after ReleaseComponent there is no object
// to ask, unless AddConfiguredComponent has set it.
Application& Component::App() const { return m_gameObject->App(); }

// Names the most derived class, because typeid looks through the virtual type, and drops what
// stands before the last "::". If demangling fails, the raw name is used.
std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled != nullptr ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null.
    std::free(demangled);
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Component::StartCoroutine(Sequence sequence) {
    if (sequence.Done()) {
        return;
    }
    Sequence::promise_type& promise = sequence.handle().promise();
    promise.clock = &App().m_time.time;
    m_sequences.push_back(std::move(sequence));
    Sequence& started = m_sequences.back();
    // The step gets a copy of the handle, not a reference into m_sequences: a step that starts
    // another sequence may make the vector reallocate.
    Sequence::Handle handle = started.handle();
    // The first step runs at once, as the caller expects.
    App().GuardNamed([this] { return TypeName() + " sequence"; }, [handle]() mutable {
        handle.resume();
        if (handle.promise().failure) {
            // Clears the stored failure while rethrowing it, so the same exception is not reported
            // again later.
            std::rethrow_exception(std::exchange(handle.promise().failure, nullptr));
        }
    });
    App().MarkChanged();
}

void Component::StopAllCoroutines() {
    // Never destroy a sequence from inside its own step; the frame loop drops finished ones.
    m_cancelledCount = m_sequences.size();
}

bool Component::HasRunningCoroutines() const {
    for (size_t i = m_cancelledCount; i < m_sequences.size(); ++i) {
        if (!m_sequences[i].Done()) {
            return true;
        }
    }
    return false;
}

} // namespace platform
