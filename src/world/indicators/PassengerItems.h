#pragma once

#include "world/indicators/WorldItem.h"

namespace Engine {
class AnchoredRect;
class ParticleSystem;
}  // namespace Engine

namespace Railway {

class PassengerController;

/// A face that goes along over a passenger who gives up. It ends early, and without its callback, if the passenger
/// returns to the pool.
class EmojiItem : public WorldItem {
public:
    View BuildLayout();
    /// The callback runs when the face's time is up.
    void Init(PassengerController& passenger, Action onPlayDone = {});

protected:
    EmojiItem(const char* sprite, float displayDuration, float shakeDegrees)
        : sprite(sprite), displayDuration(displayDuration), shakeDegrees(shakeDegrees) {}

private:
    void OnUpdate() override;

    const char* sprite;
    float displayDuration;
    float shakeDegrees;

    Handle<PassengerController> passengerController;
    int passengerLife = 0;
    Action onPlayDoneCallback;
    float displayTime = 0;
};

struct EmojiDisappointedItem : EmojiItem {
    EmojiDisappointedItem() : EmojiItem("emoji_disappointed", 8, 0) {}
};
struct EmojiPreAngryItem : EmojiItem {
    EmojiPreAngryItem() : EmojiItem("emoji_pre_angry", 2, 5) {}
};
struct EmojiAngryItem : EmojiItem {
    EmojiAngryItem() : EmojiItem("emoji_angry", 6, 11) {}
};

/// What a passenger has just paid. It rises from where the passenger stood, and an older amount that a newer one
/// would cover on the screen rises above it: machines side by side often take their fares together.
class CheckoutCashItem : public WorldItem {
public:
    View BuildLayout();
    void Init(PassengerController& passenger, int cashAmount);

    /// In canvas units, how far it stands above its own rise to keep clear of the newer ones.
    float Lift() const;

private:
    static constexpr float kDisplayDuration = 2;

    void OnUpdate() override;
    void KeepClear();

    Handle<ParticleSystem> particleSystem;
    Handle<Label> cashAmountText;
    Handle<AnchoredRect> lift, body;
    float displayTime = 0;
};

}  // namespace Railway
