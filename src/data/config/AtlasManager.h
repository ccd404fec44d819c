#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class Texture;
}

namespace Railway {

/// Loads atlases on request, outside the frame of whoever asks. They stay in memory for the run.
class AtlasManager : public Component {
public:
    /// The atlas is empty if there is none of that name.
    using Callback = std::function<void(std::shared_ptr<Texture> atlas)>;

    void RequestAtlas(std::string atlasName, Callback callback);

private:
    void OnCreate() override;
};

}  // namespace Railway
