/*
 * Fills a pool with inactive copies and finds a free one for each request. A request first fills
 * the pool if need be, draws a template, searches that template's list from its `firstFree` mark
 * and hands the copy to `SetUp`, or adds a copy if the pool may grow. On the way back,
 * `PoolMember` sees its copy switched off and lowers the mark. Marks, lists and members go by the
 * same indices, so a list is only appended to or cleared as a whole.
 */
#include "framework/pool/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/pool/PoolManager.h"

namespace Orvane {
namespace {

// The parent comes first, since the local values are relative to it, and activation last, so that
// the copy wakes up in its final place. If both positions are given, the local one wins.
SceneObject* SetUp(SceneObject& copy, const PooledObjectSettings& placement) {
    if (placement.Parrent) copy.SetParent(placement.Parrent->Get(), SceneObject::Keep::WorldPlacement);
    if (placement.Position) copy.SetPosition(*placement.Position);
    if (placement.LocalPosition) copy.SetLocalPosition(*placement.LocalPosition);
    if (placement.EulerRotation) copy.SetRotation(Euler(*placement.EulerRotation));
    if (placement.LocalScale) copy.SetLocalScale(*placement.LocalScale);
    copy.SetActive(placement.Activate);
    return &copy;
}

/// On each copy: tells its pool when the copy is switched off, and so free again.
class PoolMember : public Component {
public:
    PoolMember(std::shared_ptr<std::vector<std::size_t>> firstFree, std::size_t list, std::size_t index)
        : firstFree(std::move(firstFree)), list(list), index(index) {}

private:
    void OnDisable() override {
        std::size_t& first = firstFree->at(list);
        // Copies come back in any order, and the mark must stay at the lowest: with 5 and then 7
        // given back, it stays at 5.
        first = std::min(first, index);
    }

    // Shared, because a copy can outlive its pool and still be switched off later.
    std::shared_ptr<std::vector<std::size_t>> firstFree;
    std::size_t list, index;
};

}  // namespace

Pool::Pool(const Template& objectTemplate, int size, SceneObject* container)
    : Pool({.name = objectTemplate.Name(),
            .singlePoolTemplate = &objectTemplate,
            .size = size,
            .autoSizeIncrement = true,
            .objectsContainer = container}) {}

void Pool::Initialize() {
    pooledObjects.assign(TemplateCount(), {});
    firstFree->assign(TemplateCount(), 0);
    for (int index = 0; index < TemplateCount(); ++index) {
        if (!TemplateAt(index)) {
            Log::Error("[Pool Manager] A template is missing at pool: \"{}\"", Name());
            continue;
        }
        // Set once one template is there. A pool with none stays unfilled, and each request tries
        // again.
        inited = true;
        for (int i = 0; i < settings.size; ++i) AddCopy(index, " ");
    }
}

SceneObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject({.Activate = activateObject});
}

SceneObject* Pool::GetPooledObject(const PooledObjectSettings& placement) {
    if (!inited) Initialize();
    if (!inited) return nullptr;

    // The draw is final: if this template has no free copy, those of the others are not tried.
    const int index = ChooseTemplate();
    const std::vector<Handle<SceneObject>>& copies = pooledObjects[index];
    const auto isFree = [&](std::size_t at) {
        const SceneObject* copy = copies[at].Get();
        // A destroyed copy leaves a null handle, which is never free but keeps its place, so that
        // the later indices still hold.
        return copy && !(placement.UseActiveOnHierarchy ? copy->IsActiveInHierarchy() : copy->IsActive());
    };
    std::size_t& first = firstFree->at(index);
    const std::size_t searchedFrom = first;
    // On success the mark stays on the copy found, not behind it, since a copy handed out inactive
    // is still free.
    for (; first < copies.size(); ++first)
        if (isFree(first)) return SetUp(*copies[first], placement);
    // A copy switched off while it was already hidden by an ancestor has not said so.
    for (first = 0; first < searchedFrom; ++first)
        if (isFree(first)) return SetUp(*copies[first], placement);
    // Nothing is free, so the mark goes to the end, where `AddCopy` puts the next one: with 3
    // copies in use, both are 3.
    first = copies.size();
    return settings.autoSizeIncrement && TemplateAt(index) ? SetUp(AddCopy(index, " e"), placement) : nullptr;
}

void Pool::ReturnToPoolEverything(bool resetParent) {
    for (const Handle<SceneObject>& copy : AllCopies()) {
        if (resetParent)
            copy->SetParent(&PoolManager::ContainerOr(settings.objectsContainer.Get()),
                            SceneObject::Keep::WorldPlacement);
        copy->SetActive(false);
    }
}

void Pool::Clear() {
    for (const Handle<SceneObject>& copy : AllCopies()) copy->Destroy();
    // Only the inner lists are emptied. One per template must remain, as `inited` stays set and
    // nothing sets them up again.
    for (auto& copies : pooledObjects) copies.clear();
    std::ranges::fill(*firstFree, 0);
    OnPoolCleared();
}

void Pool::RecalculateWeights() {
    int free = 100, unlocked = 0;
    for (const MultiPoolTemplate& entry : settings.multiPoolTemplatesList)
        entry.isWeightLocked ? free -= entry.weight : ++unlocked;
    // With every weight locked there is nothing to share out, and the division below would be by
    // zero.
    if (unlocked < 1) return;

    // The first unlocked templates get one more each until the remainder is used up: 70 among
    // three gives 24, 23 and 23.
    int rest = free % unlocked;
    for (MultiPoolTemplate& entry : settings.multiPoolTemplatesList)
        if (!entry.isWeightLocked) entry.weight = free / unlocked + (rest-- > 0 ? 1 : 0);
}

bool Pool::IsAllTemplatesAssigned() const {
    for (int index = 0; index < TemplateCount(); ++index)
        if (!TemplateAt(index)) return false;
    // A pool of several templates whose list is empty does not count as assigned.
    return TemplateCount() > 0;
}

int Pool::TemplateCount() const {
    return settings.type == PoolType::Single ? 1 : static_cast<int>(settings.multiPoolTemplatesList.size());
}

const Template* Pool::TemplateAt(int index) const {
    return settings.type == PoolType::Single ? settings.singlePoolTemplate
                                             : settings.multiPoolTemplatesList[index].objectTemplate;
}

int Pool::ChooseTemplate() const {
    if (settings.type == PoolType::Single) return 0;
    // Weights are added up until they reach the draw: with 30 and 70, a draw of 30 takes the first
    // template and 31 the second. If they sum to less than 100, a higher draw falls back to the
    // first.
    const int drawn = Random::Below(1, 101);
    for (int index = 0, sum = 0; index < TemplateCount(); ++index)
        if ((sum += settings.multiPoolTemplatesList[index].weight) >= drawn) return index;
    Log::Error("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", drawn, Name());
    return 0;
}

SceneObject& Pool::AddCopy(int index, const char* nameAddition) {
    SceneObject& copy = PoolManager::SpawnObject(*TemplateAt(index), settings.objectsContainer.Get());
    // The number counts the spawned objects of all pools, so copies of one template get different
    // names.
    copy.SetName(copy.Name() + nameAddition + std::to_string(PoolManager::SpawnedObjectsAmount()));
    // Switched off before the member is added, so that this does not count as giving the copy
    // back.
    copy.SetActive(false);
    copy.Add<PoolMember>(firstFree, index, pooledObjects[index].size());
    pooledObjects[index].emplace_back(copy);
    settings.type == PoolType::Single ? InitGenericSingleObject(copy) : InitGenericMultiObject(index, copy);
    return copy;
}

// A list of its own, since a copy that is switched off may ask the pool for another.
std::vector<Handle<SceneObject>> Pool::AllCopies() const {
    // `Get` serves as the condition, which leaves out the null handles of destroyed copies.
    std::vector<Handle<SceneObject>> all;
    for (const auto& copies : pooledObjects)
        std::ranges::copy_if(copies, std::back_inserter(all), &Handle<SceneObject>::Get);
    return all;
}

}  // namespace Orvane
