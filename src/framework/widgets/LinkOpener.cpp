/*
 * Finds the link under a click and passes its index to the callback, or opens its id without one;
 * clicks elsewhere do nothing.
 */
#include "framework/widgets/LinkOpener.h"

#include "engine/platform/Device.h"
#include "engine/text/Label.h"

namespace Orvane {

void LinkOpener::OnCreate() {
    HitArea::Ensure(Object());
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
    const Handle label = Object().Get<Label>();
    if (const std::optional<int> link = label->LinkAt(event.position))
        onLinkClicked ? onLinkClicked(*link) : Device::OpenUrl(label->LinkId(*link));
}

}  // namespace Orvane
