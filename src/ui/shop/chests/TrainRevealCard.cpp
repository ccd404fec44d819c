/*
 * Fills a card with the portrait, name, category, description and stars of one train, framed in
 * the colour of its quality. The layout holds both variants, new train and copy, in the same
 * places, and Show switches between them by isNew. Show sets every changing part again, so one
 * card can present several trains in a row.
 */
#include "ui/shop/chests/TrainRevealCard.h"

#include "theme/Theme.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {
using namespace Theme;

namespace {

// Both stickers are pinned to the same corner, hanging over the edge by 18, so only one may be
// active at a time.
View Sticker(Color color, const char* term) {
    return Tag(color, Text(term, kHeading.Outlined()))
        .Pad(24, 6)
        .Pin(kTopLeft, {-18, 36})
        .Then([](SceneObject& tag) {
            // The tilt is set on the built object, in a step that runs after pinning in this
            // chain.
            tag.SetLocalRotation(Euler({0, 0, 7}));
        })
        .Pulsing();
}

}  // namespace

View TrainRevealCard::BuildLayout() {
    View portrait = Widget<TrainPicture>().Bind(picture).Size(336, 252);
    View category =
        Row(Icon({}, 54).Bind(imageType, "imageType"), Value(kSmall.Colored(kInk)).Bind(textType, "textType"));
    View facts =
        Column(Value(kHeading.Sized(56)).Arrange(Align::Start).Bind(textName, "textName"),
               category.Arrange(Align::Start), Paragraph({}, kSmall).Arrange(Align::Start).Bind(textDesc, "textDesc"));
    View progress =
        Row(Text("Reveal_NextStar", kSmall.Colored(kInk)),
            ProgressBar(BarFill(kGo).Bind(copiesFill), Value(kSmall.Outlined()).Bind(textCopies, "textCopies"), 48),
            Widget<TrainStars>(48.0f).Bind(stars));
    // Hint and progress bar share the footer's fixed height of 60, so the card keeps its size
    // whichever of them shows.
    View footer =
        Stack(Text("Reveal_NewHint", kSmall.Colored(kGoInk)).Bind(newHint, "newHint"), progress.Gap(18).Bind(copies));

    return Column(View("Face").On("round_24", kPanel).Cover(Padding::All(12)),
                  Row(std::move(portrait), facts.Gap(9).EvenWidth()).Gap(30),
                  Inset(footer.Arrange(Align::Stretch).Height(60)).Pad(24, 12),
                  Sticker(kWarn, "Reveal_New").Bind(iconNew, "iconNew"),
                  Sticker(kHeader, "Reveal_Copy").Bind(iconCopy, "iconCopy"))
        .On("round_36")
        .Bind(imageFrame)
        .Pad(36);
}

void TrainRevealCard::Show(const TrainRecordData& train) {
    const TrainData& row = TrainRow(train.trainId);
    const QualityType quality = QualityOf(train.trainId).qualityType;
    const TrainEliteData& elite = CategoryOf(train);

    picture->Show(train.trainId);
    stars->Show(train.stars);
    // The quality serves as an index into the palette, so its enum values must stay in step with
    // the order of the colours.
    imageFrame->SetColor(kQualityColors[static_cast<int>(quality)]);
    textName->SetText(TrainName(train.trainId));
    textDesc->SetText(Loc::GetText(row.IdtDesc));
    textType->SetText(Loc::GetText(elite.IdtTypeName));
    ShowSprite(*imageType, elite.PreviewIcon);
    iconNew->SetActive(train.isNew);
    newHint->SetActive(train.isNew);
    iconCopy->SetActive(!train.isNew);
    copies->SetActive(!train.isNew);
    // Runs for a new train as well, although the progress row is hidden then; the bar is up to
    // date whenever it appears.
    ShowCopies(train);
}

void TrainRevealCard::ShowCopies(const TrainRecordData& train) {
    const bool hasAllStars = train.stars >= kMaxTrainStars;
    // With all stars there is no next one to ask about. The 0 then makes the comparison below true
    // for any count from 0 up, which gives a full bar and avoids dividing by zero.
    const int needed = hasAllStars ? 0 : train.CopiesForNextStar();
    // With 3 copies of 5 the bar stands at 0.6 and the text reads "3/5". With 7 of 5 the bar stops
    // at 1, while the text still shows "7/5".
    copiesFill->SetFillAmount(train.count >= needed ? 1 : static_cast<float>(train.count) / static_cast<float>(needed));
    textCopies->SetText(hasAllStars ? Loc::GetText("Reveal_AllStars") : fmt::format("{}/{}", train.count, needed));
}

}  // namespace Railway
