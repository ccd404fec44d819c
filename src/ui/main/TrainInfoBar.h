#pragma once

#include "data/record/RecordParts.h"
#include "engine/text/LocalizedLabel.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The ticker's line of text. It repeats its news until it is long enough to scroll for a game hour, and tells it
/// again in the new language after a change of language.
class ClockTrainItem : public Component {
public:
    View BuildLayout();

    /// Trains of one hour, at least one: the current hour's, or with `laterTrain` those of a later one.
    void DisplayTrainInfo(std::vector<TrainRecordData*> trains, bool laterTrain);
    void DisplayNoTrainInfo();
    void HideAllInfo();
    bool IsEmpty() const;

private:
    static constexpr Color greenColor = Color::Hex(0x8CF09A);
    static constexpr Color purpleColor = Color::Hex(0xD9B8FF);
    static constexpr Color redColor = Color::Hex(0xFF9C94);

    /// The text made from the term's translation; no term for none.
    void Show(std::string_view term, LocalizedLabel::Formatter text);

    Handle<Label> infoText;
};

/// The ticker that scrolls the timetable's next departures across the top of the screen.
class TrainInfoBar : public Singleton<TrainInfoBar> {
public:
    /// The window through which the ticker runs, with the ticker in it. It shows only while there is news.
    static View Board();

    /// For each new game hour, once its trains have set out.
    void FreshData();

    /// Whether a train is still to leave today.
    static bool HasTrainScheduled();
    /// Those of the first later hour of today that has any.
    static std::vector<TrainRecordData*> GetNextScheduledTrains();

private:
    static constexpr float kScrollFrom = 600, kScrollTo = -7400, kScrollSeconds = 60;

    void OnStart() override;

    Handle<ClockTrainItem> clockTrainItem;
};

}  // namespace Railway
