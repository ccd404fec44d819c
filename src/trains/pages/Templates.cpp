/*
 * Registers the widgets of the train pages, grouped by page: the pages themselves, the contents
 * and the cells of their lists. It runs straight through and keeps no state of its own. A new page
 * or cell that is to be made from a template needs its line here.
 */
#include "trains/pages/Templates.h"

#include "theme/View.h"
#include "trains/pages/appoint/Pickers.h"
#include "trains/pages/appoint/TrainAppointPage.h"
#include "trains/pages/appoint/TrainElitePage.h"
#include "trains/pages/lines/TrainLineContent.h"
#include "trains/pages/lines/TrainLinePage.h"
#include "trains/pages/roads/TrainAvailableHorzontalController.h"
#include "trains/pages/roads/TrainRoadDestinationController.h"
#include "trains/pages/roads/TrainSetDestinationCellView.h"
#include "trains/pages/roads/TrainSetDestinationPage.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "trains/pages/roster/TrainInfoPage.h"
#include "trains/pages/roster/TrainMainPage.h"
#include "trains/pages/timetable/TrainTimeCellView.h"
#include "trains/pages/timetable/TrainTimeTableAvailableController.h"
#include "trains/pages/timetable/TrainTimeTablePage.h"

namespace Railway {
using namespace Theme;

void RegisterTrainPageTemplates() {
    // The timetable.
    RegisterWidget<TrainTimeTablePage>();
    RegisterWidget<TrainTimeCellView>();
    RegisterWidget<TrainTimeTableAvailableContent>();

    // Road assignment.
    RegisterWidget<TrainSetDestinationPage>();
    RegisterWidget<TrainSetDestinationCellView>();
    RegisterWidget<TrainRoadDestinationContent>();
    RegisterWidget<TrainAvailableHorzontalContent>();

    // The line list.
    RegisterWidget<TrainLinePage>();
    RegisterWidget<TrainLineContent>();
    RegisterWidget<TrainLineNode>();

    // The roster.
    RegisterWidget<TrainMainPage>();
    RegisterWidget<DestinationTrainNodeCellView>();
    RegisterWidget<TrainInfoPage>();

    // Appointments.
    RegisterWidget<TrainAppointPage>();
    // ClockTimeController and DestinationController refer to their rows by the texts
    // "ClockTimeItem" and "DestinationItem" in Pickers.h. Whoever renames one of these two classes
    // should look at those texts as well.
    RegisterWidget<ClockTimeItem>();
    RegisterWidget<DestinationItem>();
    RegisterWidget<TrainElitePage>();
}

}  // namespace Railway
