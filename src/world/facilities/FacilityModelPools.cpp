/*
 * Hands out copies of facility models from one pool for each model path. `Take` makes a pool at
 * the first request for a path and finds it again afterwards, then fits the copy to its new
 * parent.
 */
#include "world/facilities/FacilityModelPools.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "world/facilities/ToiletController.h"
#include "world/facilities/ZeroLevelModel.h"

namespace Railway {
namespace {

/// A model file holds only shapes, so what moves in it is recognised by the names of its parts.
class RiggedModelPool : public Pool {
public:
    using Pool::Pool;

private:
    // Both calls see every copy whatever its model, so each has to pass over one without the parts
    // it looks for.
    void InitGenericSingleObject(SceneObject& copy) override {
        ZeroLevelModel::AddIfPlot(copy);
        ToiletController::AnimateDoors(copy);
    }
};

}  // namespace

SceneObject* FacilityModelPools::Take(const std::string& modelPath, SceneObject& parent) {
    const auto found = modelPools.find(modelPath);
    Pool* pool = found != modelPools.end() ? found->second.get() : InitModelPool(modelPath);
    // A missing model leaves no entry in the map, so each further request searches and logs again.
    if (!pool) {
        Log::Info("无法找到：{} ({})", modelPath, parent.Path());
        return nullptr;
    }
    SceneObject* model = pool->GetPooledObject();
    model->SetParent(&parent);
    model->ResetLocalPlacement();
    // The copy may come from an earlier use in which its renderers were switched off.
    for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(true);
    return model;
}

Pool* FacilityModelPools::InitModelPool(const std::string& modelPath) {
    const Template* model = Template::Find(modelPath);
    if (!model) return nullptr;
    auto pool = std::make_unique<RiggedModelPool>(PoolSettings{.name = "FacilityModel_" + modelPath,
                                                               .singlePoolTemplate = model,
                                                               .size = 1,
                                                               .autoSizeIncrement = true,
                                                               .objectsContainer = container});
    // The map owns the pool through a pointer, so the address answered here stays good when the
    // map grows.
    return modelPools.emplace(modelPath, std::move(pool)).first->second.get();
}

}  // namespace Railway
