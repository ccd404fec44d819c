#pragma once

namespace Orvane {

/// Names an asset by a 128-bit id, without keeping it loaded.
struct WeakAssetReference {
    int val0 = 0, val1 = 0, val2 = 0, val3 = 0;

    bool operator==(const WeakAssetReference&) const = default;
};

}  // namespace Orvane
