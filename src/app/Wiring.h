#pragma once

namespace Railway {

/// Fills `RecordLinks` and `Screens`, through which the earlier layers reach the later ones.
void InstallLinks();

}  // namespace Railway
