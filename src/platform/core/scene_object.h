// SceneObject: a named node of a scene's tree, with a transform and components.
//
// New components are not created (onCreate) while they are still being wired: that happens when the scene's builder
// returns, when a copy is complete, on wake(), or else at the next stage of the frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <string>
#include <string_view>

namespace kestrava {

// Whether a search also looks at objects that are not active.
enum class Include { Active, Inactive };
// What stays the same when an object changes its parent.
enum class Keep { World, Local };

class SceneObject final : public Referable {
public:
    // With no parent: at the top of the scene being built, or else of the current one.
    static Ref<SceneObject> create(std::string name, Ref<SceneObject> parent = {});
    // The root of a tree that only serves to be copied: nothing in it is ever created, drawn or found. It goes with
    // the scene it was made in, unless kept with keepAcrossScenes().
    static Ref<SceneObject> createTemplate(std::string name);
    Ref<SceneObject> addChild(std::string name) { return create(std::move(name), this); }

    // A deep copy with the same name and local transform, in which Refs into this tree point into the copy.
    // `prepare` sees the copy before any of its components is created.
    Ref<SceneObject> copy(Ref<SceneObject> parent = {}, const std::function<void(SceneObject&)>& prepare = {}) const;
    // Declares this tree wired, so that its components are created now.
    void wake();

    // At the end of the frame; with a delay, of the frame in which that much game time has passed.
    void destroy(float delay = 0);
    // Every Ref into the tree reads as none on return. The memory lasts to the end of the frame.
    void destroyNow();
    void destroyChildren();
    // Moves the object to the top and lets it survive scene loads.
    void keepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = 0; // 0 to 31

    // The names from the top down, joined by slashes.
    std::string path() const;
    // Sets the layer of this object and of everything below it.
    void setLayerOfTree(int newLayer);

    // The object's own switch.
    bool active() const { return switchedOn; }
    void setActive(bool active);
    // Active, below active objects only, and no part of a template.
    bool activeInScene() const { return inScene; }
    bool isTemplate() const { return root().templateRoot; }

    Ref<SceneObject> parent() const { return parentObject; }
    void setParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    // A snapshot, safe to loop over while the tree changes.
    std::vector<Ref<SceneObject>> children() const;
    // The live list, for code that only reads the tree.
    const std::vector<std::unique_ptr<SceneObject>>& childObjects() const { return ownChildren; }
    int childCount() const { return static_cast<int>(ownChildren.size()); }
    Ref<SceneObject> child(int index) const { return ownChildren.at(static_cast<std::size_t>(index)).get(); }
    // A direct child, or a deeper one by a path such as "Root_M/Flag".
    Ref<SceneObject> findChild(std::string_view childPath) const;
    // The first object of that name anywhere below, depth first.
    Ref<SceneObject> findDescendant(std::string_view wanted) const;
    bool isInside(const SceneObject& ancestor) const; // true for the object itself
    int siblingIndex() const;
    void setSiblingIndex(int index); // clamped
    void moveToLastSibling();

    vec3 localPosition() const { return local.position; }
    quat localRotation() const { return local.rotation; }
    vec3 localEuler() const { return toEuler(local.rotation); }
    vec3 localScale() const { return local.scale; }
    void setLocalPosition(vec3 position);
    void setLocalRotation(quat rotation);
    void setLocalEuler(vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(vec3 scale);

    const mat4& worldMatrix() const;
    vec3 position() const { return worldMatrix()[3]; }
    quat rotation() const;
    vec3 euler() const { return toEuler(rotation()); }
    vec3 worldScale() const;
    void setPosition(vec3 position);
    void setRotation(quat rotation);
    void setEuler(vec3 degrees) { setRotation(fromEuler(degrees)); }

    vec3 right() const { return rotation() * axis::right; }
    vec3 up() const { return rotation() * axis::up; }
    vec3 forward() const { return rotation() * axis::forward; }
    vec3 toWorld(vec3 localPoint) const { return worldMatrix() * vec4(localPoint, 1); }
    vec3 toLocal(vec3 worldPoint) const;
    // Turns +z to the point; a point at the object's own place changes nothing.
    void lookAt(vec3 point, vec3 upward = axis::up);
    // About the object's own axes.
    void rotate(vec3 degrees) { setLocalRotation(local.rotation * fromEuler(degrees)); }

    template <std::derived_from<Component> T, class... Args>
    Ref<T> add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

    // In these lookups T is a component class or an interface; results come in tree and component order.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : ownComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        appendOwn(found);
        return found;
    }
    // This object and everything below it. Include::Active skips children that are switched off.
    template <class T>
    std::vector<Ref<T>> getAllInTree(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        appendTree(found, include);
        return found;
    }
    template <class T>
    Ref<T> getInTree(Include include = Include::Active) const {
        Ref<T> found = get<T>();
        for (auto child = ownChildren.begin(); !found && child != ownChildren.end(); ++child) {
            if (include == Include::Inactive || (*child)->active()) found = (*child)->getInTree<T>(include);
        }
        return found;
    }
    // This object, then its parents upward.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !parentObject ? found : parentObject->getInParents<T>();
    }

    // Calls visit(SceneObject&) for this object and everything below it, parents first. It must not change the tree.
    template <class Visit>
    void forEachInTree(const Visit& visit) {
        visit(*this);
        for (const auto& child : ownChildren) child->forEachInTree(visit);
    }

private:
    friend class Component;
    friend class World;

    struct Transform {
        vec3 position;
        quat rotation{1, 0, 0, 0};
        vec3 scale{1};
    };

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& original);

    const SceneObject& root() const { return parentObject ? parentObject->root() : *this; }
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    static SceneObject& place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> detach();
    void attach(std::unique_ptr<Component> component, decltype(Component::copier) copier);
    void collectReferables(std::vector<const Referable*>& all) const;
    void updateInScene();
    void updateLives();
    void transformChanged();

    template <class T>
    void appendOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : ownComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void appendTree(std::vector<Ref<T>>& found, Include include) const {
        appendOwn(found);
        for (const auto& child : ownChildren) {
            if (include == Include::Inactive || child->active()) child->appendTree(found, include);
        }
    }

    SceneObject* parentObject = nullptr;
    std::vector<std::unique_ptr<SceneObject>> ownChildren;
    std::vector<std::unique_ptr<Component>> ownComponents;
    Transform local;
    mutable mat4 cachedWorld;
    mutable bool worldStale = true; // when set, it is set on everything below too
    bool switchedOn = true;
    bool inScene = false;
    bool templateRoot = false;
    bool ending = false;
    int sceneSerial = 0; // of a top object: the load it belongs to
};

// The top objects of all loaded scenes in scene order, templates among them.
const std::vector<std::unique_ptr<SceneObject>>& topObjects();

// The first active object of that name in any scene.
Ref<SceneObject> findObject(std::string_view name);

// The first T of all scenes, in scene order. This walks the trees: keep the result rather than ask every frame.
template <class T>
Ref<T> findComponent(Include include = Include::Active) {
    for (const auto& top : topObjects()) {
        if (top->isTemplate() || (include == Include::Active && !top->active())) continue;
        if (const Ref<T> found = top->getInTree<T>(include)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> findComponents(Include include = Include::Active) {
    std::vector<Ref<T>> found;
    for (const auto& top : topObjects()) {
        if (top->isTemplate() || (include == Include::Active && !top->active())) continue;
        for (const Ref<T>& match : top->getAllInTree<T>(include)) found.push_back(match);
    }
    return found;
}

// Copies the component's whole object and gives the copy's T.
template <std::derived_from<Component> T>
Ref<T> copyOf(Ref<T> original, Ref<SceneObject> parent = {}) {
    return original->object().copy(parent)->template get<T>();
}

// For optional parts of a scene: does nothing when the object is unset or gone.
inline void setActive(Ref<SceneObject> object, bool active) {
    if (object) object->setActive(active);
}

} // namespace kestrava
