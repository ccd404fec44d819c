#pragma once

namespace Railway {

/// Registers the controller templates that the facility table names, as the station's file describes them, and the
/// effects that they use.
void RegisterFacilityTemplates();

}  // namespace Railway
