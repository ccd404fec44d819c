/*
 * Builds the entrance's button with the countdown pill beneath it, and binds the parts that
 * SeasonPassEntrance's other methods fill. Lock, progress bar and tip can share one stack because
 * RefreshState shows no more than one of them at a time.
 */
#include "engine/render/ParticleSystem.h"
#include "ui/main/HudViews.h"
#include "ui/main/SeasonPassEntrance.h"

namespace Railway {
using namespace Theme;

View SeasonPassEntrance::BuildLayout() {
    // RefreshState and ShowTip swap the button's background between these two. Only the addresses
    // are kept, so the sprites must outlive the entrance.
    normalBg = &SpriteNamed("button_big_white");
    highlightBg = &SpriteNamed("button_big_yellow");

    View status = Stack(Row(Icon("icon_lock", 42), Value(kTiny.Colored(kInk)).Bind(lockedInfoText, "lockedInfoText"))
                            .Gap(3)
                            .Bind(lockedInfoGo, "lockedInfoGo"),
                        ProgressBar(BarFill(kGo).Bind(progressBarImage),
                                    Value(kTiny.Outlined()).Bind(progressBarText, "progressBarText"))
                            .Bind(progressBarGo, "progressBarGo"),
                        Stack(Value(CaptionStyle(White, 32)).Bind(textTipText, "textTipText"))
                            .Pulsing()
                            .Bind(TextTipGo, "TextTipGo"))
                      .MinWidth(144)
                      .MaxWidth(300);
    View button =
        SmallButton(White, Icon("icon_season_pass", 84).Add(Sparks("fx_star", kBuy).Bind(starParticle)), status.GrowX())
            .Gap(6)
            .Pad({kStep, kStep, 18, 0})
            .Bind(seasonPassBtn, "seasonPassBtn")
            .Bind(bg);
    // Starts hidden, as its text is still empty: OnUpdate fills and shows it about a second later,
    // unless the pass is locked.
    View countDown = Pill(kHudShade, Value(kTiny.Colored(kWhite)).Bind(countDownText, "countDownText"))
                         .Pad(15, 3)
                         .AlignX(Align::Center)
                         .Bind(countDownGo, "countDownGo")
                         .Hidden();
    return Column(std::move(button), std::move(countDown)).Gap(6).NoGrow();
}

}  // namespace Railway
