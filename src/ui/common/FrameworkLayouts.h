#pragma once

namespace Railway {

/// Gives the framework's own screens their look: the simulated ads, the modal dialogs and the developer console.
void RegisterFrameworkTemplates();

}  // namespace Railway
