/*
 * Keeps the tree of objects, in which each one owns its children and components and points back to
 * its parent. Changes bring the structure and the cached state up to date before they call hooks,
 * because a hook may look at the tree or change it again. Activity is cached in each object and
 * passed down when it changes. Placement works the other way round: a change only marks the
 * matrices below as stale, and UpdatePlacement rebuilds one from its parent's.
 */
#include "engine/scene/SceneObject.h"

#include <ranges>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // One by one, so that a destructor that looks at its surroundings finds only what is still whole.
    while (!children.empty()) {
        // The child lives until the end of this pass, so it is destroyed when the list no longer
        // contains it.
        const auto last = std::move(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

void SceneObject::SetLayerRecursively(Layer newLayer) {
    Visit(Search::InactiveToo, [newLayer](SceneObject& each) { each.layer = newLayer; });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    // Below an inactive parent this finds nothing to change, yet the parent's components still
    // hear of the switch.
    RefreshActivity();
    parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);
    if (!affected.empty()) PerRun<Lifecycle>().Refresh(affected);
}

// An object is active if its own flag is set and its parent is active. Where the result stays the
// same, the walk stops, since nothing further down can have changed either. The components are
// only collected here, so the whole subtree is up to date before Refresh calls the first hook.
void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
    const bool active = isActive && parent->isActiveInHierarchy;
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->PropagateActivity(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The size is read on each pass because a hook may add components. Those that are not yet
    // created, or have already ended, are passed over.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.isCreated && !component.isEnded)
            Protected([&] { (component.*hook)(); });
}

void SceneObject::Destroy() {
    PerRun<Lifecycle>().DestroyLater(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Refresh reads the object through this pointer, so it must be set first. Outside a Build,
    // OnCreate and OnEnable may already have run when Attach returns.
    added.object = this;
    PerRun<Lifecycle>().Refresh({added});
    return added;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // The new child has no components to wake, so copying the state is enough and no Refresh is
    // needed.
    child.isActiveInHierarchy = isActiveInHierarchy;
    Notify(&Component::OnChildrenChanged);
    return child;
}

// The parent pointer is left as it was. The caller must put the result into a list again or let it
// be destroyed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!newParent) newParent = &PerRun<Lifecycle>().Root();
    if (newParent == parent) return;
    // Moving an object below itself would make a ring of owners cut off from the root. IsWithin
    // also counts the object itself.
    if (newParent->IsWithin(*this)) throw std::logic_error(name + " cannot be put below itself");

    // The world values must be read while the old parent is still in place. A world scale of 2
    // below a parent of scale 4 becomes a local 0.5; if the new parent is flat on some axis, the
    // local scale is kept, as the division would be by zero.
    if (keep == Keep::WorldPlacement) {
        localPosition = newParent->ToLocal(Position());
        localRotation = glm::inverse(newParent->Rotation()) * Rotation();
        if (const Vector3 scale = newParent->WorldScale(); scale.x * scale.y * scale.z != 0)
            localScale = WorldScale() / scale;
    }
    // Detach looks itself up through the old parent, so the pointer changes only afterwards.
    newParent->children.push_back(Detach());
    SceneObject* oldParent = std::exchange(parent, newParent);
    InvalidatePlacement();

    // From here on hooks run, and they find the object already in its new place.
    RefreshActivity();
    Visit(Search::InactiveToo, [](SceneObject& each) { each.Notify(&Component::OnParentChanged); });
    oldParent->Notify(&Component::OnChildrenChanged);
    newParent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    // From the end, where what moves most, such as pooled copies that were given back, was added last.
    const auto& siblings = parent->children;
    const auto found = std::ranges::find(siblings | std::views::reverse, this, &std::unique_ptr<SceneObject>::get);
    // The search runs backwards, so the distance to the reverse end is turned into a forward
    // index: the fourth of five siblings is found one step in, 4 steps from the end, which gives
    // 3.
    return static_cast<int>(siblings.rend() - found) - 1;
}

void SceneObject::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts in the list without this object, which makes it the final position: moving
    // A to 2 in A B C D leaves B C D and then gives B C A D.
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->Notify(&Component::OnChildrenChanged);
}

// Searches depth first: a child's whole subtree comes before its next sibling, and inactive
// objects are found too.
SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (SceneObject* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation, rotation) != rotation) InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePlacement();
}

void SceneObject::ResetLocalPlacement() {
    SetLocalPosition({});
    SetLocalRotation(kNoRotation);
    SetLocalScale(1);
}

Quaternion SceneObject::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

Vector3 SceneObject::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    // Most moving things hang under a manager that stands at the origin.
    static const Matrix kUnmoved(1);
    // Below an unmoved parent, world and local position are the same, which saves the conversion.
    SetLocalPosition(parent->LocalToWorld() == kUnmoved ? position : parent->ToLocal(position));
}

void SceneObject::SetRotation(Quaternion rotation) {
    // For a unit quaternion the conjugate is the inverse and costs less to compute.
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

Matrix SceneObject::WorldToLocal() const {
    const Matrix& matrix = LocalToWorld();
    const glm::mat3 linear(matrix);
    // An object scaled to nothing has no inverse, so a zero matrix is returned instead of
    // infinities. Uniform scales down to about 1e-10 still pass.
    if (std::abs(glm::determinant(linear)) < 1e-30f) return Matrix(0);
    Matrix inverse(glm::inverse(linear));
    // The way back undoes the shift after the scaling: with scale 2 and shift 6 the new shift is
    // -3, so the world coordinate 10 becomes 5 - 3 = 2.
    inverse[3] = Vector4(-TransformVector(inverse, matrix[3]), 1);
    return inverse;
}

void SceneObject::InvalidatePlacement() {
    // If this object is stale, everything below it is too, because rebuilding a child asks for its
    // parent's matrix first. That lets repeated moves in a frame stop here.
    if (std::exchange(isPlacementStale, true)) return;
    for (const auto& child : children) child->InvalidatePlacement();
}

void SceneObject::UpdatePlacement() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    if (Parent()) localToWorld = parent->LocalToWorld() * localToWorld;
    isPlacementStale = false;
    ++placementRevision;
}

}  // namespace Engine
