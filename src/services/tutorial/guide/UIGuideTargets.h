#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/Namespaces.h"

namespace Railway {

/// On a page: the controls that the tutorial's steps point at, by index. They are kept as paths and looked up when they
/// are needed, because a list makes and reuses its rows as it scrolls.
///
/// A path is the names of a control and of some of its ancestors, joined by "/". Where several controls match, "@1"
/// at its end takes the second in reading order.
class UIGuideTargets : public Component {
public:
    /// Adds a path to the targets that this page will have, and answers its index.
    static int Enlist(const TemplateRef& page, std::string path);
    /// Null until the page has been made.
    static UIGuideTargets* Of(const TemplateRef& page);

    explicit UIGuideTargets(std::vector<std::string> targets) : Targets(std::move(targets)) {}
    /// Null unless the control shows and takes pointers, which none does while a page opens or closes.
    AnchoredRect* Find(int targetIndex) const;

    const std::vector<std::string> Targets;
};

}  // namespace Railway
