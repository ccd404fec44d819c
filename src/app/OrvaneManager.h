#pragma once

/// Brings the framework's services up, in the order in which they depend on one another.
namespace Orvane::OrvaneManager {

void PreInit();
/// The platform's services.
void PostInit();
bool IsInitialized();
/// The moment for a consent prompt, late in the splash. No service of this game needs one.
inline void CheckUMP() {}

}  // namespace Orvane::OrvaneManager
