#pragma once

// All that a layout is made of. For layout files only: a page's header needs just "theme/PageFwd.h".
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "theme/Buttons.h"
#include "theme/Containers.h"
#include "theme/Pages.h"
#include "theme/Pictures.h"
#include "theme/Texts.h"
