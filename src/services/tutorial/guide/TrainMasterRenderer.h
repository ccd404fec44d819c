#pragma once

#include "framework/core/Singleton.h"
#include "theme/ViewFwd.h"

namespace Railway {

/// The station master, who waves, nods and wags his tail. There is one of him: he stands in the portrait that was
/// last switched on.
class TrainMasterRenderer : public Singleton<TrainMasterRenderer> {
public:
    /// Adds him to the scene, hidden.
    static void Build();
    /// A square in which he is seen from head to foot.
    static View Portrait(float size);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace Railway
