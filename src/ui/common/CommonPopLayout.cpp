/*
 * Builds the single dialog that serves every mode of CommonPop. The text and the icon parts stand
 * in the same column, and SetModel switches off those that a mode does not use. The captions
 * written on the two buttons are replaced by SetCaptions on each opening.
 */
#include "theme/Theme.h"
#include "ui/common/CommonPop.h"

namespace Railway {
using namespace Theme;

View CommonPop::BuildLayout() {
    return Dialog(
        Value(kTitle).Bind(textTitle, "textTitle"),
        Column(
            Icon("haoping_th_2", 240).Bind(imageTitle, "imageTitle"), Paragraph().Bind(textDesc, "textDesc"),
            Icon("", 168).Bind(imageIcon, "imageIcon"), Value(kHeading).Bind(textIconDesc, "textIconDesc"),
            Row(BigButton(White, Value(CaptionStyle(White), "取消").Bind(textBtnCancel, "textBtnCancel"))
                    .Bind(btnCancel, "btnCancel"),
                BigButton(Green, Value(CaptionStyle(Green), "确定").Bind(textBtnOk, "textBtnOk")).Bind(btnOk, "btnOk"))
                .Gap(36))
            .Gap(36),
        CloseButton().Bind(btnClose, "btnClose"));
}

}  // namespace Railway
