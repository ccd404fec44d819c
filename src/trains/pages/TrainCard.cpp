/*
 * Builds and fills the card that stands for a train in a list. BuildLayout derives the sizes from
 * the card's width and binds the parts to fields; Show then writes a train's data into those
 * fields, so the layout has to be built first. TrainCard passes the picture and the stars on to
 * TrainPicture and TrainStars.
 */
#include "trains/pages/TrainCard.h"

#include "theme/Theme.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {
using namespace Theme;

View TrainPicture::BuildLayout() {
    return Picture("quality_bg_Green")
        .Bind(colorSquare)
        .Add(Picture({}).Cover(Padding::All(6)).Bind(previewIcon, "previewIcon"));
}

void TrainPicture::Show(int trainId) {
    ShowSprite(*colorSquare, QualityOf(trainId).BgIcon);
    ShowSprite(*previewIcon, TrainRow(trainId).PreviewIconName);
}

void TrainPicture::LeaveRoomBelow(float height) {
    // Replaces the 6 of the layout on the lower side and repeats it on the other three.
    previewIcon->GetRect().Stretch({6, height, 6, 6});
}

View TrainStars::BuildLayout() {
    return Row(Repeat(kMaxTrainStars, [this](int) { return Icon("starPlaceHolder", starSize).Bind(stars); })).Gap(0);
}

void TrainStars::Show(int count) {
    // A count of 3 lights places 0 to 2 and resets the rest, so a reused card keeps no stars of
    // its last train.
    for (int i = 0; i < std::ssize(stars); ++i) ShowSprite(*stars[i], i < count ? "star32" : "starPlaceHolder");
}

View TrainCard::BuildLayout() {
    constexpr float kMargin = 8;
    // A width of 300 gives a badge of 75, a picture 225 high and stars of 40.
    const float badge = width / 4;
    View portrait =
        Widget<TrainPicture>()
            .Bind(picture)
            .Height(width * 0.75f)
            .Add(Widget<TrainStars>(width / 7.5f).Bind(stars).Pin(kBottom, {0, 6}))
            .Add(Icon({}, badge).Bind(eliteIcon, "eliteIcon").Pin(kTopLeft, {3, -3}))
            .Add(Icon("icon_clock", badge * 0.9f).Bind(runningState, "runningState").Pin(kTopRight, {-3, -3}));
    // Two lines at the smallest size, so that cards are equally high whatever their names.
    View name = Paragraph({}, kSmall.Colored(kInk).Sized(std::max(width / 9, kSmallestText)));
    return Card(std::move(portrait), name.Height(72).Bind(nameText, "nameText"))
        .Gap(0)
        .Pad({kMargin, kMargin + 2, kMargin, kMargin})
        .Width(width);
}

void TrainCard::Show(const TrainRecordData& train, bool earnsBonus) {
    picture->Show(train.trainId);
    stars->Show(train.stars);
    ShowSprite(*eliteIcon, CategoryOf(train).PreviewIcon);
    eliteIcon->SetGrey(earnsBonus ? 0 : 1);
    runningState->SetActive(train.isOnTimeTable);
    nameText->SetText(TrainName(train.trainId));
}

}  // namespace Railway
