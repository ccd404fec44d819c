/*
 * Answers the commands that list the controls on the screen, read the text of one and tap one.
 * Listing takes the visible controls once, drops those without a kind and describes the others,
 * each with a path that the other two commands accept. Reading and tapping go the opposite way,
 * from a path to its control, and then rely on the same gathering of labels or on TapControl().
 */
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "tools/playtest/ControlPaths.h"
#include "tools/playtest/Guide.h"
#include "tools/playtest/WayBack.h"

namespace Playtest {
namespace {

/// Its own label, or else those below it. A list leaves its labels to their own entries.
std::vector<Label*> LabelsOf(SceneObject& object) {
    if (auto* own = object.Get<Label>()) return {own};
    return object.Get<ScrollView>() ? std::vector<Label*>() : object.GetAllInChildren<Label>();
}

bool DoesNotFit(const Label* label) {
    return label->Overflows() || LeavesItsButton(AnchoredRect::Of(label->Object()));
}

// Joins what is shown with single spaces and skips empty labels: "Buy", "" and "20" give "Buy 20".
std::string TextOf(const std::vector<Label*>& labels) {
    std::string text;
    for (const Label* label : labels)
        if (const std::string shown = label->PlainText(); !shown.empty()) text += (text.empty() ? "" : " ") + shown;
    return text;
}

/// None for what only decorates or arranges.
const char* KindOf(const SceneObject& object) {
    // The first kind that fits is used, so the order matters: an object that is both a toggle and
    // a button is a toggle.
    if (object.Get<Toggle>()) return "toggle";
    if (object.Get<Button>()) return "button";
    if (object.Get<ScrollView>()) return "list";
    const auto* label = object.Get<Label>();
    return label && label->IsEnabled() ? "label" : nullptr;
}

// Only for a control that has a kind, because JSON text cannot be made from a null pointer. Ui()
// checks that before it calls.
Json Describe(const AnchoredRect& control, std::string path) {
    SceneObject& object = control.Object();
    const auto* pressable = object.Get<Pressable>();
    const std::vector<Label*> labels = LabelsOf(object);
    Json entry{{"kind", KindOf(object)},        {"path", std::move(path)},
               {"rect", DescribeRect(control)}, {"enabled", !pressable || pressable->IsUsable()},
               {"text", TextOf(labels)},        {"overflow", std::ranges::any_of(labels, DoesNotFit)}};
    if (const auto* toggle = object.Get<Toggle>()) entry["on"] = toggle->IsOn();
    return entry;
}

/// "ui all" also lists what is scrolled out of view.
Json Ui(Player&, Arguments& arguments) {
    const bool listsAll = !arguments.IsEmpty();
    if (listsAll && arguments.Word() != "all") throw CommandError("usage: ui [all]");
    const std::vector<AnchoredRect*> visible = VisibleControls();
    Json controls = Json::array();
    // Paths are numbered among all visible controls, also those left out of the answer. Numbering
    // only the listed ones would give an "@" that FindControl() counts differently.
    for (const AnchoredRect* control : visible)
        if (KindOf(control->Object()) && (listsAll || !RectInView(*control).IsEmpty()))
            controls.push_back(Describe(*control, PathOf(*control, visible)));
    return {{"pages", OpenPages()}, {"controls", std::move(controls)}, {"guide", DescribeGuide()}};
}

/// Names may hold spaces, with or without quotes round the path.
AnchoredRect& NamedControl(Arguments& arguments) {
    const std::string path = arguments.Rest();
    // A quoted path is read once more as a word, which takes off the quotes; an unquoted one is
    // used whole, spaces included.
    return FindControl(path.starts_with('"') ? Arguments(path).Word() : path);
}

Json Text(Player&, Arguments& arguments) {
    SceneObject& object = NamedControl(arguments).Object();
    const std::vector<Label*> labels = LabelsOf(object);
    // Having no label is an error, while a label that is empty gives an empty text.
    if (labels.empty()) throw CommandError(object.Path() + " shows no text");
    return {{"text", TextOf(labels)}};
}

Json TapNamed(Player& player, Arguments& arguments) {
    TapControl(player, NamedControl(arguments));
    return {};
}

}  // namespace

Subject Controls() {
    return {{{"ui", "[all]", Ui}, {"text", "PATH...", Text}, {"tap", "PATH...", TapNamed}}};
}

}  // namespace Playtest
