#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Engine {

class AnchoredRect;
class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class Sequence;
struct TweenState;

/// A change over time that runs by itself from the moment it is made:
///
///     bounce = Tween::Scale(Object(), {1, 0.93f, 1}, 0.2f).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
///
/// It ends silently with its owner (the thing that it changes) and goes on while that is inactive. It starts from the
/// value that it finds when its time comes. The object itself is only a handle: copy it, keep it or drop it. Once the
/// tween has ended, every operation on the handle does nothing.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply);
    /// For a number, a vector or a colour.
    template <class T, class Setter>
    static Tween Value(const Tracked& owner, T from, T to, float seconds, Setter set) {
        return Progress(owner, seconds, [=](float k) { set(Between(from, to, k)); });
    }
    /// From what `get` answers when the tween begins.
    template <class T, class Getter, class Setter>
    static Tween To(const Tracked& owner, Getter get, Setter set, T to, float seconds) {
        return Progress(owner, seconds, [=, from = std::optional<T>()](float k) mutable {
            if (!from) from = get();
            set(Between(*from, to, k));
        });
    }

    static Tween Move(SceneObject& object, Vector3 to, float seconds);
    static Tween MoveBy(SceneObject& object, Vector3 offset, float seconds);
    static Tween MoveLocal(SceneObject& object, Vector3 to, float seconds);
    static Tween Scale(SceneObject& object, Vector3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vector3(to), seconds); }
    /// Turns about the object's own axes; more than a full turn is allowed.
    static Tween RotateBy(SceneObject& object, Vector3 degrees, float seconds);
    /// Swells by the fraction `strength` and swings back. An earlier punch of the object is completed first.
    static Tween Punch(SceneObject& object, float strength = 0.15f, float seconds = 0.3f);

    // These belong to the control and to its object.
    static Tween Fade(Graphic& graphic, float to, float seconds);
    static Tween Fade(CanvasGroup& group, float to, float seconds);
    static Tween Tint(Graphic& graphic, Color to, float seconds);
    static Tween Fill(Image& image, float to, float seconds);
    /// To an anchored position.
    static Tween Slide(AnchoredRect& rect, Vector2 to, float seconds);
    static Tween SlideX(AnchoredRect& rect, float to, float seconds);
    static Tween SlideY(AnchoredRect& rect, float to, float seconds);

    // Settings, to be made before the next frame.

    /// The default is `OutQuad`. A sequence has no easing of its own.
    Tween SetEase(Easing easing) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all; with `Yoyo` every second time is backwards.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime() const;
    /// It stays after its completion, for `Restart`.
    Tween KeepWhenComplete() const;
    /// It also ends with this owner. Name whatever the callbacks use, unless that lives as long as the first owner.
    Tween OwnedBy(const Tracked& owner) const;
    Tween OnComplete(Action action) const;

    // Control.

    Tween Pause() const;
    Tween Play() const;
    /// Back to its first starting value, and playing.
    void Restart() const;
    /// Jumps to the end, with every callback on the way. An endless tween has none to jump to.
    void Complete() const;
    /// Ends it where it is, without a callback.
    void Kill() const;
    /// Each tween and sequence of that owner, apart from those that are steps of a sequence.
    static void KillAll(const Tracked& owner);
    static void CompleteAll(const Tracked& owner);

    bool IsAlive() const { return Lock() != nullptr; }
    bool IsPlaying() const;

protected:
    explicit Tween(const Tracked& owner);
    std::shared_ptr<TweenState> Lock() const;

private:
    friend class Sequence;

    template <class T>
    static T Between(const T& from, const T& to, float k) {
        return k == 1 ? to : LerpUnclamped(from, to, k);
    }
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// Tweens, waits and callbacks on one time line. A tween that is added gives up its own clock, so set it up first.
///
///     Sequence(*this).Append(Tween::Move(train, halt, 9)).AppendInterval(15).AppendCallback([this] { Depart(); });
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& owner) : Tween(owner) {}

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& step) const;
    /// So many seconds after the start of the sequence.
    Sequence Insert(float at, const Tween& step) const;
    Sequence InsertCallback(float at, Action action) const;

private:
    Tween Wait(float seconds) const;
};

}  // namespace Engine
