// Every page and every text of the tables, in every language: nothing overflows, and no glyph or term is lacking.

#include "data/config/GameConfig.h"
#include "data/config/UIConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Resources.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/config/DefaultLanguage.h"
#include "framework/pages/UIManager.h"
#include "services/tasks/TaskManager.h"
#include "services/tutorial/NoviceManager.h"
#include "services/tutorial/guide/DialogManager.h"
#include "tests/support/PlayTest.h"
#include "tools/playtest/ControlPaths.h"
#include "trains/pages/roster/DestinationTrainController.h"
#include "ui/main/district/FacilityRefitPage.h"
#include "ui/shop/chests/ShopOpenBoxPage.h"
#include "ui/shop/tasks/TaskPopDialog.h"
#include "world/districts/DistrictsManager.h"

namespace Playtest {
namespace {

using namespace Railway;

// Used to list the test's parameters, so it runs before any test has booted the game.
std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (int number = 1; !NameOf(DefaultLanguage{number}).empty(); ++number)
        names.emplace_back(NameOf(DefaultLanguage{number}));
    return names;
}

// Goes through the fields of the config by type, so a page added there as a TemplateRef is visited
// without a change here.
std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    UIConfig::Instance().VisitFields([&](const auto&... fields) {
        const auto add = [&]<class Field>(const Field& field) {
            if constexpr (std::is_same_v<Field, TemplateRef>) names.push_back(field.path);
        };
        (add(fields), ...);
    });
    return names;
}

/// Whether a side of a label is cut off by the screen or a mask, other than one that it is meant to move through.
bool SticksOut(const AnchoredRect& label) {
    // Climbs from the label to the top. A horizontal list or one of the named parents means that
    // the text is meant to slide past an edge. A vertical list is no excuse, as it should not cut
    // off the sides.
    for (const SceneObject* above = label.Object().Parent(); above; above = above->Parent()) {
        const auto* list = above->Get<ScrollView>();
        if (list && list->GetAxis() == kHorizontal) return false;
        for (const char* moving : {"WorldUI", "HourlyBars", "BusStop", "TrainInfoBar"})
            if (above->Name() == moving) return false;
    }
    const Rect inView = RectInView(label);
    // Only the width counts, since rows are cut at the top and bottom while a list scrolls. A
    // label 100 wide is at fault when 97 of it show, but not when 98 do. One that is wholly out of
    // view is passed over.
    return !inView.IsEmpty() && inView.Width() < label.ScreenRect().Width() - 2;
}

class LanguagesLong : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // At 10 frames a second a wait of 0.6 s takes only 6 frames, which keeps this long walk
        // short.
        Play({"start", "frame-rate 10", "language " + GetParam()});
        for (const char* phase : {NoviceManager::kLinePhase, NoviceManager::kSeasonPhase})
            RecordManager::Data().SetComplete(phase, true);
    }

    void TearDown() override {
        // Faults are reported here and not where they are found, so one run lists them all, even
        // if a command throws halfway.
        const Json log = Do("log");
        // Problems with a term or its IDT show only as warnings in the log, so they are picked out
        // by these words.
        for (const std::string warning : log["warnings"])
            if (warning.find("IDT [") != warning.npos || warning.find("for the term") != warning.npos)
                faults.emplace(warning, "the log");
        for (const auto& [text, place] : faults) ADD_FAILURE() << text << "\n  in " << place;
    }

    void Play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) Do(line);
    }

    void Look() {
        // One frame lets the layout catch up with whatever was changed before the look.
        GetPlayer().Step();
        for (const AnchoredRect* control : VisibleControls()) {
            const auto* label = control->Object().Get<Label>();
            if (!label || !label->IsEnabled()) continue;
            const std::string text = label->PlainText();
            // A brace left in the shown text means that a placeholder was not filled in.
            const bool isUnfilled = text.find('{') != text.npos;
            if (isUnfilled || label->Overflows() || SticksOut(*control) || LeavesItsButton(*control))
                faults.emplace(text, label->Object().Path());
        }
    }

    /// Lists only make the rows that are in view, so this goes through each of them.
    void LookAndScroll() {
        Look();
        // Kept as handles, because looking steps the game and a list may be gone by the time its
        // turn comes. The loop tests the handle before each use.
        std::vector<Handle<ScrollView>> lists;
        for (const AnchoredRect* control : VisibleControls())
            if (auto* list = control->Object().Get<ScrollView>()) lists.emplace_back(list);
        for (const Handle<ScrollView>& list : lists)
            for (float passed = 0; list && passed < list->ScrollSize() + kScrollStep; passed += kScrollStep) {
                // The last step is cut to the end of the list. With a scroll size of 1200 the
                // stops are 0, 500, 1000 and 1200, and a list that cannot scroll is looked at
                // once.
                list->SetScrollPosition(std::min(passed, list->ScrollSize()));
                Look();
            }
    }

    /// Looks after each line.
    void Walk(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            Play({line, "wait 0.6"});
            Look();
        }
    }

    // Closes the open pages except those whose names begin with "Main", so that the next look sees
    // one page at a time.
    void Leave() {
        for (const auto& [name, page] : UIManager::Pages())
            if (page && page->IsOpened() && !name.starts_with("Main")) UIManager::Close({name});
        Do("wait 0.6");
    }

    void VisitDistricts() {
        for (const auto& [id, district] : DistrictsManager::Instance().DistrictControllers()) {
            district->OpenRefitPage();
            Do("wait 0.6");
            LookAndScroll();
            const TemplateRef& refit = UIConfig::Instance().FacilityRefitPage;
            // A district may open another page than the refit page. There are no facilities to
            // select then, so the count is 0.
            const int count = UIManager::IsOpened(refit) ? std::ssize(district->TbDistrictData().FacilityIds) : 0;
            for (int i = 0; i < count; ++i) {
                UIManager::GetPage<FacilityRefitPage>(refit)->SelectFacility(i);
                Look();
            }
            Leave();
        }
    }

    void VisitTasks() {
        Do("open TaskPage");
        for (int task = 0; task < TaskManager::NormalTaskMaxCount(); ++task) {
            // The record and the dialog are given the same task, so that the dialog shows it as
            // the current one.
            RecordManager::Data().CurTaskIndex[0] = task;
            UIManager::Open<TaskPopDialog>(UIConfig::Instance().TaskPopDialog).Init(0, task);
            Do("wait 0.6");
            Look();
        }
        Leave();
    }

    void VisitTrains() {
        for (const TrainData& train : TableManager::TbTrains().DataList()) {
            Do(fmt::format("give train {}", train.Id));
            UIManager::Open(UIConfig::Instance().TrainMainPage);
            DestinationTrainController::Instance().CellViewSelected(train.Id);
            Do("wait 0.6");
            Look();
            Leave();
            ShopOpenBoxPage::RevealTrain(RecordManager::Data().GetTrainRecordDataByID(train.Id));
            // The reveal takes longer than a page that slides in, and its texts should be there
            // before the look.
            Do("wait 4.5");
            Look();
            Leave();
        }
    }

    void VisitPages() {
        for (const std::string& page : PageNames()) {
            Do("open " + page);
            if (page == "ShopOpenBoxPage") Do("wait 5");
            LookAndScroll();
            Leave();
        }
    }

    void VisitTips() {
        std::vector<std::string>& tips = GameConfig::Instance().TipsIdts;
        // Goes through a copy, because the loop puts a single tip in the config to make the
        // loading page show that one. Only the last tip is left there afterwards.
        for (const std::string& tip : std::vector(tips)) {
            tips = {tip};
            Do("open LoadingPage");
            Look();
            Leave();
        }
    }

    void VisitDialogs() {
        for (const char* path :
             {"UI/AdsDummyCanvas", "UI/AdsInterVideoTipCanvas", "UI/PrivacyCanvas", "UI/RateCanvas"}) {
            // These are created straight from their templates and not opened as pages, so each has
            // to be destroyed by hand.
            SceneObject& dialog = Template::Get(path).Instantiate();
            dialog.SetActive(true);
            Do("wait 0.6");
            Look();
            dialog.Destroy();
        }
    }

    void VisitGuideTexts() {
        // The English file only supplies the keys. What is shown is in the language under test.
        const Json terms = Resources::ReadJson("Languages/English.json");
        for (const auto& term : terms.items()) {
            if (!term.key().starts_with("Guide_")) continue;
            DialogManager::Instance().Show(term.key(), true, false, false);
            Look();
        }
        DialogManager::Instance().Hide();
    }

private:
    static constexpr float kScrollStep = 500;

    /// Each text with the first place where it was at fault.
    std::map<std::string, std::string> faults;
};

// The order matters: the station only grows, so locked and unbuilt things must be looked at first.
TEST_P(LanguagesLong, EveryTextFits) {
    // A new station: what is locked, unbuilt and unaffordable.
    VisitPages();
    VisitDistricts();
    VisitTasks();
    VisitTips();
    VisitDialogs();
    VisitGuideTexts();

    // What only a tap brings up.
    Play({"give cash 987654321", "give diamonds 98765", "give tickets 12", "level 30002 15", "level 70001 2"});
    DistrictsManager::District(5001).OpenRefitPage();
    // The last line only reads. It throws if the building work does not show its text, which
    // proves that the tap took effect.
    Walk({"wait 0.4", "tap DistrictBuildPage/upgradeBtn", "text underConstructionText"});
    Leave();
    // From here the station is fully built, so the states seen so far do not come back.
    Play({"max-station", "schedule 101 0", "wait 12"});
    Walk({"open TrainLinePage", "tap unlockBtn", "tap congratsOK"});
    Leave();
    Walk({"open TrainTimeTablePage", "tap modifyBtn", "tap \"Cell 0 to 4/Platform1/cellBtn\"", "tap selectButton"});
    Leave();
    Do("open SeasonPassPage");
    for (int cell = 0; cell < 10; ++cell)
        Walk({fmt::format("tap \"Cell {}/freeButton\"", cell), fmt::format("tap \"Cell {}/paidButton\"", cell)});
    Leave();

    // A finished one, after a day away: long numbers, and every line and train.
    VisitTrains();
    // 97200 seconds are 27 hours, a little more than a day. The frame rate is set again because
    // the restart boots the game anew.
    Play({"set /CurrentRoads 8", "schedule 306 12", "schedule 407 13 1", "restart 97200", "frame-rate 10", "wait 1"});
    // Looks at what the return itself brings up, before Leave closes it.
    Look();
    Leave();
    VisitPages();
    VisitDistricts();
}

// One test for each language, named after it. GoogleTest accepts only letters, digits and
// underscores in such a name and no duplicates, so the language names must keep to that.
INSTANTIATE_TEST_SUITE_P(Each, LanguagesLong, testing::ValuesIn(LanguageNames()),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace Playtest
