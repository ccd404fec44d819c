#pragma once

#include "content/kit/Outline.h"

// Figures for signs and liveries. Each is centred and about one unit tall.
namespace Content::Emblems {

Outline Bolt();
Outline Crown();
Outline Heart();
Outline Moon();
Outline Drop();
Outline Flower();
Outline Plus();
/// These two point toward +x.
Outline Arrow();
Outline Wing();

}  // namespace Content::Emblems
