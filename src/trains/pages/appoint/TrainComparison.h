#pragma once

#include "theme/PageFwd.h"

namespace Orvane {
struct TrainRecordData;
}

namespace Railway {

/// A train's figures as they are (1) beside what a change would make of them (2).
class TrainComparison : public Component {
public:
    View BuildLayout();

    /// Shows the detail page's figures on both sides. `seatText` is how the page words its seat share. A train off the
    /// timetable has no seat share or fare, nor a bonus where `bonusNeedsRun`.
    void PropertyInit(const TrainRecordData& train, const std::string& seatText, bool bonusNeedsRun);

    // The side after the change. A `trend` above 0 is a gain and one below a loss.
    void ShowSeatPercent(const std::string& text, int trend);
    void ShowTicketPrice(int price, int trend);
    void ShowBonus(std::string_view categorySprite, bool earnsBonus, int trend);

private:
    Handle<Label> trainAddText1, trainAddText2, seatPercentText1, seatPercentText2;
    Handle<Label> ticketPriceText1, ticketPriceText2, eliteAddText1, eliteAddText2;
    Handle<Image> PerkIcon1, PerkIcon2;
};

}  // namespace Railway
