// The tree: making, copying, moving, switching and destroying objects.
#include "platform/core/scene_object.h"

#include "platform/core/game_clock.h"
#include "platform/core/world.h"

#include <algorithm>
#include <stdexcept>

namespace kestrava {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Copies the tree below as well, but leaves the parent, scene serial, template mark and ending
// flag at their defaults. A template's root copied to the top is therefore an ordinary object.
SceneObject::SceneObject(const SceneObject& original)
    : Referable(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      local(original.local),
      switchedOn(original.switchedOn) {
    // The copier was made in add(), where the concrete type was known, so each component is copied
    // as that type.
    for (const auto& component : original.ownComponents) attach(component->copier(*component), component->copier);
    for (const auto& child : original.ownChildren) {
        ownChildren.emplace_back(new SceneObject(*child))->parentObject = this;
    }
}

Ref<SceneObject> SceneObject::create(std::string name, Ref<SceneObject> parent) {
    return place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent.get());
}

Ref<SceneObject> SceneObject::createTemplate(std::string name) {
    const Ref<SceneObject> made = create(std::move(name));
    made->templateRoot = true;
    // create() has already worked out inScene without the template mark, so it has to be done
    // again.
    made->updateInScene();
    return made;
}

Ref<SceneObject> SceneObject::copy(Ref<SceneObject> parent, const std::function<void(SceneObject&)>& prepare) const {
    std::vector<const Referable*> originals;
    collectReferables(originals);
    std::unique_ptr<SceneObject> made;
    {
        // The scope covers the copy constructor alone; placing, preparing and waking run after it
        // has ended, as ordinary code.
        const detail::DeepCopyScope scope(originals);
        made.reset(new SceneObject(*this));
    }
    const Ref<SceneObject> result = place(std::move(made), parent.get());
    if (prepare) prepare(*result);
    result->wake();
    return result;
}

void SceneObject::collectReferables(std::vector<const Referable*>& all) const {
    all.push_back(this);
    for (const auto& component : ownComponents) all.push_back(component.get());
    for (const auto& child : ownChildren) child->collectReferables(all);
}

void SceneObject::wake() {
    if (World::get().building) return;
    // Marks the whole tree first, so that every component in it counts as wired before the first
    // updateLife() runs.
    forEachInTree([](SceneObject& object) {
        for (const auto& component : object.ownComponents) component->life->wired = true;
    });
    updateLives();
}

void SceneObject::attach(std::unique_ptr<Component> component, decltype(Component::copier) copier) {
    component->attachedTo = this;
    component->copier = copier;
    World::get().unwired.emplace_back(component.get());
    ownComponents.push_back(std::move(component));
}

void SceneObject::destroy(float delay) {
    World::get().doomedObjects.push_back({this, GameClock::now() + delay});
}

// Works in two passes: first the components end their lives while Refs into the tree still work,
// then all handles are retired and the tree is moved out.
void SceneObject::destroyNow() {
    // A repeated call, such as one made from within endLife(), stops here.
    if (std::exchange(ending, true)) return;
    const Ref<SceneObject> self = this;
    // The list is a snapshot of Refs, so endLife() may destroy parts of the tree; those then read
    // as none and are skipped.
    for (const Ref<Component>& component : getAllInTree<Component>(Include::Inactive)) {
        if (component) component->endLife();
    }
    if (!self) return; // one of those calls destroyed an object above this one

    forEachInTree([](SceneObject& object) {
        object.ending = true;
        object.inScene = false;
        object.retireHandle();
        for (const auto& component : object.ownComponents) {
            component->life->ending = true;
            component->retireHandle();
        }
    });
    // The tree is handed over rather than freed, as a method of one of its objects may still be
    // running further up the stack.
    World::get().remains.push_back(detach());
}

void SceneObject::destroyChildren() {
    // destroy() only queues the child, so the list does not change during the loop.
    for (const auto& child : ownChildren) child->destroy();
}

void SceneObject::keepAcrossScenes() {
    if (parentObject) setParent({});
    // Must follow setParent(), whose place() stamps the object with the World's present serial.
    sceneSerial = World::everyScene;
}

std::string SceneObject::path() const {
    return parentObject ? parentObject->path() + '/' + name : name;
}

void SceneObject::setLayerOfTree(int newLayer) {
    forEachInTree([&](SceneObject& object) { object.layer = newLayer; });
}

void SceneObject::setActive(bool active) {
    if (std::exchange(switchedOn, active) == active) return;
    updateInScene();
    updateLives();
}

// Relies on parents being visited first: with a root on, its child off and a grandchild on, the
// results are true, false, false. An object whose handle is retired stays out of the scene.
void SceneObject::updateInScene() {
    forEachInTree([](SceneObject& object) {
        const bool below = object.parentObject ? object.parentObject->inScene : !object.templateRoot;
        object.inScene = below && object.switchedOn && Ref(object);
    });
}

// Includes inactive objects, so that components just switched off are updated too. The Refs guard
// against updateLife() destroying others in the list.
void SceneObject::updateLives() {
    for (const Ref<Component>& component : getAllInTree<Component>(Include::Inactive)) {
        if (component) component->updateLife();
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
    return parentObject ? parentObject->ownChildren : World::get().tops;
}

// The parent is set before siblings() is called, which uses it to choose the list. Components'
// lives are not updated here; that is left to the callers.
SceneObject& SceneObject::place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& placed = *object;
    placed.parentObject = parent;
    placed.sceneSerial = World::get().sceneSerial;
    placed.siblings().push_back(std::move(object));
    placed.updateInScene();
    placed.transformChanged();
    return placed;
}

// The parent is cleared last, because siblings() and siblingIndex() both depend on it.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = siblings();
    const auto position = list.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*position);
    list.erase(position);
    parentObject = nullptr;
    return self;
}

void SceneObject::setParent(Ref<SceneObject> newParent, Keep keep) {
    if (ending || newParent.get() == parentObject) return;
    if (newParent && newParent->isInside(*this)) throw std::logic_error("an object cannot be moved below itself");

    // Read before the move, as these values depend on the old parent.
    const Transform world{position(), rotation(), worldScale()};
    const bool wasInScene = inScene;
    // Cleared before place(), which works out inScene from it.
    templateRoot = false;
    place(detach(), newParent.get());
    if (keep == Keep::World) {
        setPosition(world.position);
        setRotation(world.rotation);
        // Divided axis by axis: a world scale of 6 below a parent of scale 2 becomes 3. The lower
        // bound prevents division by zero below a flattened parent.
        setLocalScale(newParent ? world.scale / glm::max(newParent->worldScale(), 1e-9f) : world.scale);
    }
    if (inScene != wasInScene) updateLives();
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(ownChildren.size());
    for (const auto& child : ownChildren) snapshot.emplace_back(child.get());
    return snapshot;
}

// Takes one name per call: "Root_M/Flag" looks for "Root_M" here, then for "Flag" below it. Of
// several children with the same name, only the first is followed.
Ref<SceneObject> SceneObject::findChild(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    for (const auto& child : ownChildren) {
        if (child->name != childPath.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->findChild(childPath.substr(slash + 1));
    }
    return {};
}

// A match deep below the first child comes before a direct child later in the list.
Ref<SceneObject> SceneObject::findDescendant(std::string_view wanted) const {
    for (const auto& child : ownChildren) {
        if (child->name == wanted) return child.get();
        if (const Ref<SceneObject> deeper = child->findDescendant(wanted)) return deeper;
    }
    return {};
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isInside(ancestor));
}

int SceneObject::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::setSiblingIndex(int index) {
    // An ending object may already be detached, and then it is in no list of siblings.
    if (ending) return;
    auto& list = siblings();
    const auto from = list.begin() + siblingIndex();
    const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Shifts the objects between by one place and keeps their order. In A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::moveToLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

const std::vector<std::unique_ptr<SceneObject>>& topObjects() {
    return World::get().tops;
}

Ref<SceneObject> findObject(std::string_view name) {
    Ref<SceneObject> found;
    for (const auto& top : topObjects()) {
        if (found || !top->activeInScene()) continue;
        // The walk cannot stop early, so the test of found keeps the first match.
        top->forEachInTree([&](SceneObject& object) {
            if (!found && object.activeInScene() && object.name == name) found = object;
        });
    }
    return found;
}

} // namespace kestrava
