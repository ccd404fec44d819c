/*
 * Writes the timetable ticker and scrolls it. FreshData chooses between this hour's departures, a
 * later hour's, a notice that none are left, and nothing at all, then starts the scroll anew. The
 * texts are handed over as formatters rather than finished strings, so LocalizedLabel can make
 * them again in another language.
 */
#include "ui/main/TrainInfoBar.h"

#include "engine/animation/Tween.h"
#include "engine/text/LocalizedLabel.h"
#include "engine/ui/Canvas.h"
#include "trains/GameTimeManager.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {
namespace {

constexpr int kLineLength = 600;  // Characters, tags included.

// Bytes of the form 10xxxxxx only continue a UTF-8 character and are skipped, so the two bytes of
// an "é" count as one.
int CharacterCount(std::string_view utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::vector<TrainRecordData*> TrainsStillToLeave(int hour) {
    std::vector<TrainRecordData*> trains = TrainsManager::Instance().GetTrainsAtClock(hour);
    std::erase_if(trains, [](const TrainRecordData* train) { return train->isOnRoad; });
    return trains;
}

// Platforms are stored from 0 and shown from 1, so index 0 reads 01. The empty last argument,
// padded to 20, is the gap before the next entry. A road that isn't found leaves its name blank.
std::string Departure(const std::string& lead, int hour, const TrainRecordData& train) {
    const TrainRoadData* road = TableManager::TbTrainRoads().Find(train.curRoadId);
    return fmt::format("{} - {}    <sprite=3 tint=1>{}  <sprite=1 tint=1>{}  <sprite=0 tint=1>{:02}{:20}", lead,
                       DepartureText(hour), road ? Loc::GetText(road->IdtName) : "",
                       Loc::GetText(TrainRow(train.trainId).IdtName), train.platformIndex + 1, "");
}

}  // namespace

void ClockTrainItem::DisplayTrainInfo(std::vector<TrainRecordData*> trains, bool laterTrain) {
    // All trains of the list share one hour, so the first can speak for them. An empty list is not
    // allowed, here or in the remainder below.
    const int hour = laterTrain ? trains.front()->roadClock : RecordManager::Data().GameHour;
    std::ranges::sort(trains, {}, &TrainRecordData::platformIndex);
    // Copies, because the formatter lives on in the label and may run after the records behind the
    // pointers have changed.
    std::vector<TrainRecordData> shown;
    for (const TrainRecordData* train : trains) shown.push_back(*train);

    infoText->SetColor(laterTrain ? purpleColor : greenColor);
    Show(laterTrain ? "Later" : "Traininformation26", [hour, shown](const std::string& lead) {
        std::string text;
        // Goes round the trains until the line is long enough: two trains with entries of 100
        // characters appear three times each.
        for (std::size_t i = 0; CharacterCount(text) < kLineLength; ++i)
            text += Departure(lead, hour, shown[i % shown.size()]);
        return text;
    });
}

void ClockTrainItem::DisplayNoTrainInfo() {
    infoText->SetColor(redColor);
    Show("Thisday", [](const std::string& notice) {
        // The gaps aren't counted, so the line comes out longer: a notice of 30 characters is
        // repeated 20 times and takes 800. An empty translation must not reach the division.
        const int repeats = notice.empty() ? 0 : kLineLength / CharacterCount(notice);
        std::string text;
        for (int i = 0; i < repeats; ++i) text += notice + std::string(10, ' ');
        return text;
    });
}

void ClockTrainItem::HideAllInfo() {
    Show("", nullptr);
}

bool ClockTrainItem::IsEmpty() const {
    return infoText->Text().empty();
}

void ClockTrainItem::Show(std::string_view term, LocalizedLabel::Formatter text) {
    LocalizedLabel& localized = infoText->Object().GetOrAdd<LocalizedLabel>();
    localized.SetTerm(term);
    if (text) localized.SetFormatter(std::move(text));
}

void TrainInfoBar::OnStart() {
    AnchoredRect::Of(Object()).SetAnchoredX(kScrollFrom);
}

void TrainInfoBar::FreshData() {
    const std::vector<TrainRecordData*> fixedTrainList = TrainsStillToLeave(RecordManager::Data().GameHour);
    if (GameTimeManager::Pause())
        clockTrainItem->HideAllInfo();
    else if (!HasTrainScheduled())
        clockTrainItem->DisplayNoTrainInfo();
    else if (!fixedTrainList.empty() && TrainsManager::FirstTrain())
        clockTrainItem->DisplayTrainInfo(fixedTrainList, false);
    else if (const auto later = GetNextScheduledTrains(); !later.empty())
        clockTrainItem->DisplayTrainInfo(later, true);
    else
        clockTrainItem->HideAllInfo();

    // Comes after the text is chosen, as the board fades out when there is none.
    Tween::Fade(*Object().GetInParents<CanvasGroup>(), clockTrainItem->IsEmpty() ? 0 : 1, 0.4f);
    AnchoredRect& rect = AnchoredRect::Of(Object());
    // The last hour's scroll may still run and would pull against the new one.
    Tween::KillAll(rect);
    rect.SetAnchoredX(kScrollFrom);
    // 8000 units in 60 s, about 133 a second, at an even pace for reading.
    Tween::SlideX(rect, kScrollTo, kScrollSeconds).SetEase(Easing::Linear);
}

bool TrainInfoBar::HasTrainScheduled() {
    for (int hour = RecordManager::Data().GameHour; hour < kHoursInDay; ++hour)
        if (!TrainsStillToLeave(hour).empty()) return true;
    return false;
}

std::vector<TrainRecordData*> TrainInfoBar::GetNextScheduledTrains() {
    // Starts after the current hour, which FreshData has tried already. In the day's last hour the
    // loop is skipped and the list is empty.
    for (int hour = RecordManager::Data().GameHour + 1; hour < kHoursInDay; ++hour)
        if (const auto& trains = TrainsManager::Instance().GetTrainsAtClock(hour); !trains.empty()) return trains;
    return {};
}

}  // namespace Railway
