#pragma once

#include "engine/ui/PointerEvents.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// Answers clicks on the links of its object's label.
class LinkOpener final : public Component, public ClickHandler {
public:
    /// It gets the link's index. Without one, the link's id is opened as a URL.
    void setCallBack(std::function<void(int)> callBack) { onLinkClicked = std::move(callBack); }

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    std::function<void(int)> onLinkClicked;
};

}  // namespace Orvane
