#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

namespace Orvane {

enum class PoolType { Single, Multi };

struct MultiPoolTemplate {
    const Template* objectTemplate = nullptr;
    int weight = 0;  ///< Percent.
    bool isWeightLocked = false;
};

struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    const Template* singlePoolTemplate = nullptr;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    /// Copies of each template that the pool starts with.
    int size = 0;
    /// Whether the pool makes one more copy when none is free.
    bool autoSizeIncrement = false;
    /// The copies' parent. None: the object of `PoolManager`.
    Handle<SceneObject> objectsContainer;
};

/// How a copy is handed out. What has no value stays as it is.
struct PooledObjectSettings {
    bool Activate = true;
    /// A copy under an inactive ancestor counts as free.
    bool UseActiveOnHierarchy = false;
    std::optional<Vector3> Position, LocalPosition, EulerRotation, LocalScale;
    std::optional<Handle<SceneObject>> Parrent;

    PooledObjectSettings& SetPosition(Vector3 position) {
        Position = position;
        return *this;
    }
};

/// Copies of a template, or of several that are chosen by weight. A copy is free while it is inactive, so switching it
/// off is all it takes to give it back. The scene owns the copies: they stay when the pool ends without `Clear`.
class Pool {
public:
    /// Makes nothing yet: the first request fills the pool.
    explicit Pool(PoolSettings settings) : settings(std::move(settings)) {}
    /// The usual pool: one template, and it grows.
    Pool(const Template& objectTemplate, int size, SceneObject* container = nullptr);
    virtual ~Pool() = default;
    Pool(Pool&&) = default;
    Pool& operator=(Pool&&) = default;

    const std::string& Name() const { return settings.name; }
    const PoolSettings& Settings() const { return settings; }

    void Initialize();
    /// Null when no copy is free and the pool may not grow. A copy that is handed out inactive is still free.
    SceneObject* GetPooledObject(bool activateObject = true);
    SceneObject* GetPooledObject(const PooledObjectSettings& placement);
    void ReturnToPoolEverything(bool resetParent = false);
    /// Destroys every copy. From then on the pool has only what it grows.
    void Clear();

    /// Shares out among the unlocked templates what the locked ones leave of 100 percent.
    void RecalculateWeights();
    bool IsAllTemplatesAssigned() const;

protected:
    virtual void InitGenericSingleObject(SceneObject& /*copy*/) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, SceneObject& /*copy*/) {}
    virtual void OnPoolCleared() {}

private:
    int TemplateCount() const;
    const Template* TemplateAt(int index) const;
    int ChooseTemplate() const;
    SceneObject& AddCopy(int index, const char* nameAddition);
    std::vector<Handle<SceneObject>> AllCopies() const;

    PoolSettings settings;
    bool inited = false;
    std::vector<std::vector<Handle<SceneObject>>> pooledObjects;  // By template, in the order they were made.
    /// By template: no copy before this one is free. Shared with the copies, which lower it when they are given back,
    /// so that a large pool that is mostly in use is not searched from its start each time.
    std::shared_ptr<std::vector<std::size_t>> firstFree = std::make_shared<std::vector<std::size_t>>();
};

}  // namespace Orvane
