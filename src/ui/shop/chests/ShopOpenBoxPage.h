#pragma once

#include "data/record/RecordParts.h"
#include "theme/PageFwd.h"

namespace Railway {

class ChestShow;
class RewardButtons;
class TrainRevealCard;

enum class OpenBoxMode {
    // By the index of the chest that was opened, which can be opened again from the page.
    NormalChest,
    RareChest,
    EpicChest,
    TrainPack,
    SingleTrain,
};

/// Opens a chest on the whole screen and presents the train that was in it.
class ShopOpenBoxPage : public UIBasePage {
public:
    static constexpr auto kClosedEvent = "OnShopBoxOpen";

    /// Opens the page, unless it is on show already.
    static ShopOpenBoxPage& Show();
    /// Presents a train that has been granted, out of the chest of that index.
    static void RevealTrain(const TrainRecordData& train, int boxIndex = 0);
    /// Presents and reports the trains of `GameManager::TrainRecordDataList`: each closing brings the next.
    static void RevealPack();

    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;

    /// Draws a train from a chest that has been paid for, saves, and presents it.
    void OpenBox(int index);
    void SetTrainData(const TrainRecordData& train);
    void SetMode(OpenBoxMode newMode);
    /// With a negative index there is no chest, and the card shows at once.
    void PlayOpenBoxAnim(int boxIndex);

private:
    View BuildAgainPane();

    void OnCreate() override;
    void OnUpdate() override;
    /// While nothing shows through the page, nothing beneath it needs drawing.
    void SetOpaque(bool isOpaque);
    void UpdateByMode();
    void DelayShowUI(float delay);
    void ShowUI();
    void ShowNextPackTrain();
    int ChestIndex() const { return static_cast<int>(mode); }

    void OnKeyClicked();
    void OnFreeClicked();
    /// For the ad-free button too.
    void OnAdClicked();
    void OnTicketClicked();
    void OnDiamondClicked();

    Handle<ChestShow> show;
    Handle<TrainRevealCard> card;
    Handle<SceneObject> ground, cover, uiPane, paneAgain;
    Handle<Animator> animUIIn;
    Handle<Button> closeBtn, btnOkAgain, btnKey, btnFree, btnDiamond;
    Handle<RewardButtons> reward;
    Handle<Image> iconKey;
    Handle<Label> textKeyCount, textGemCount;

    OpenBoxMode mode = OpenBoxMode::SingleTrain;
    float timeShowUI = -1;  // The second of the show at which the card is due; negative when it is not.
};

}  // namespace Railway
