#pragma once

#include "engine/ui/Button.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

// Dialogs on canvases of their own, which stop the game while they are open. Each is made from its template
// ("UI/<class>") for one showing, and destroys itself afterwards.
namespace Orvane {

class LinkOpener;

/// Asks for consent to the terms of use and the privacy policy. It cannot be declined.
class PrivacyCanvas final : public Component {
public:
    /// The callback gets true on agreement.
    void OnOpen(std::function<void(bool)> agreed);
    /// The first link is the terms; any other is the policy.
    void OnLinkClicked(int index);
    void OnProtocolClick();
    void OnPrivacyClick();

    Handle<Button> btnAgree;
    Handle<LinkOpener> linkOpener;

private:
    void OnCreate() override;
    void OnAgreeClick();

    std::function<void(bool)> callBack;
};

/// Asks for a rating in the store.
class RateCanvas final : public Component {
public:
    void OnOpen(Action gotoMarket);
    void OnMarketClick();
    void OnCloseClick();
    void Close();

    Handle<Button> marketBtn, closeBtn;

private:
    void OnCreate() override;

    Action GoToMarket;
};

/// Tells of the game's age rating.
class CADPACanvas final : public Component {
public:
    void OnOpen(std::string_view CADPADesc);
    void OnOKClick();

    Handle<Label> infoText;
    Handle<Button> btnOK;

private:
    void OnCreate() override;
};

}  // namespace Orvane
