#pragma once

#include "data/NamedEnum.h"
#include "framework/Namespaces.h"

namespace Railway {

using Cfg::NameOf;

// clang-format off
/// Where a rewarded video is offered. The ads service knows a placement by its member's name.
NAMED_ENUM(VideoSceneId,
    freeBox, profitAdd, loan, offline, quickAccess, accessBuild, exPassenger, refreshTrains, freeBoxAgain, PARSE_ERROR);
// clang-format on

NAMED_ENUM(InterSceneId, hangup, PARSE_ERROR);

}  // namespace Railway
