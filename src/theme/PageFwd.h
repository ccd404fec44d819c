#pragma once

// What a page's header needs: its base, and the names of the controls that its fields refer to.
#include <string>
#include <vector>

#include "framework/pages/UIBasePage.h"
#include "theme/ViewFwd.h"

namespace Engine {
class AnchoredRect;
class Button;
class Image;
class Label;
class ListView;
class RawImage;
class ScrollView;
class Toggle;
struct Sprite;
}  // namespace Engine
