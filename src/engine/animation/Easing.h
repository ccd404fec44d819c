#pragma once

namespace Engine {

/// How a motion gathers and loses speed. `Back` overshoots a little, `Elastic` swings and `Bounce` hops.
// clang-format off
enum class Easing {
    Unset,  ///< No choice made: whoever eases takes their own default.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a motion has come after the fraction `t` of its time: exactly 0 up to its start and 1 from its end on.
/// `Unset` eases like `OutQuad`.
float Eased(Easing easing, float t);

/// A swing about 0 that peaks near 1 and dies away by `t` = 1, for punches and shakes. Each swing is half a wave.
float Wobble(float t, int swings = 3);

}  // namespace Engine
