/*
 * Checks the pet collection popup through what a player would see: the order of the rows, the
 * stars, the texts and the effect of a sale. The fixture builds a canvas with the collection and
 * sell popups and three kinds, none of them owned at first. Tests change a kind before opening the
 * popup where they need to, then fill the panel directly through InfoView::Setup instead of
 * tapping a row. The text formatter is tested on its own object, without the host.
 */
#include "pets/popup/popup_pet.h"

#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "pets/kinds/popup_sell_pet.h"
#include "pets/pets_model_fixture.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class PopupPetTest : public PetsModelFixture {
protected:
    PopupPetTest() {
        fast = &MakeKind("Fast", PetStar::Rare, 0.5f, 12.5);
        slowA = &MakeKind("SlowA", PetStar::Common, 0.2f);
        slowB = &MakeKind("SlowB", PetStar::Legendary, 0.1f);
        // Raised from 0.1 to tie with slowA, so the order of these two depends on the store order
        // alone.
        slowB->petGoldGenerateSpeed = 0.2f;
        // The fastest comes first here, so a list left unsorted would fail the order test.
        petStore.data = {fast, slowA, slowB};
        // Rows have no avatar images; ItemView skips the ones that are not set.
        rowTemplate.SetFactory([] {
            auto root = GameObject::Create("Row");
            auto* row = root->AddComponent<Ui::PopupPet::ItemView>();
            row->highLightView = root->CreateChild("HighLight");
            return root;
        });
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        GameObject* node = canvas->CreateChild("PopupPet");
        popup = node->AddComponent<PopupPet>();
        popup->petDataStore = &petStore;
        popup->itemView = &rowTemplate;
        popup->itemParent = node->CreateChild("Rows");
        GameObject* info = node->CreateChild("Info");
        popup->infoView = info->AddComponent<InfoView>();
        popup->infoView->ownedArea = info->CreateChild("Owned");
        popup->infoView->ownedValueView = info->AddComponent<Label>();
        popup->infoView->popupEvent = &popupEvent;
        GameObject* stars = info->CreateChild("Stars");
        // Four, the count a Legendary kind needs; a lower rarity hides the rest.
        for (int i = 0; i < 4; ++i) stars->CreateChild("Star")->AddComponent<Image>();
        popup->infoView->petStarView = stars->AddComponent<PetStarView>();
        popup->infoView->heartView = info->CreateChild("Hearts")->AddComponent<TextFormatView>();
        popup->infoView->heartView->format = "{0} per minute";
        popup->infoView->heartView->textView = popup->infoView->heartView->Owner().AddComponent<Label>();
        popup->infoView->dropView = info->CreateChild("Drop")->AddComponent<TextFormatView>();
        popup->infoView->dropView->format = "{0} hearts per drop";
        popup->infoView->dropView->textView = popup->infoView->dropView->Owner().AddComponent<Label>();
        sell = canvas->CreateChild("PopupSellPet")->AddComponent<PopupSellPet>();
        sell->popupEvent = &popupEvent;
        host.ActiveScene().AddRoot(std::move(canvas));
        host.Step();
    }
    // Reads the children in sibling order, the order in which the rows are listed, and leaves out
    // inactive ones that wait in the pool.
    std::vector<IPetUpgradeData*> ListedKinds() {
        std::vector<IPetUpgradeData*> kinds;
        for (std::size_t i = 0; i < popup->itemParent->ChildCount(); ++i) {
            GameObject* child = popup->itemParent->GetChild(i);
            if (child->ActiveSelf()) kinds.push_back(child->GetComponent<Ui::PopupPet::ItemView>()->Data());
        }
        return kinds;
    }
    // One entry per star child, hidden ones included, so a Rare kind gives true, true, false,
    // false.
    std::vector<bool> StarsShown() {
        std::vector<bool> shown;
        GameObject& stars = popup->infoView->petStarView->Owner();
        for (std::size_t i = 0; i < stars.ChildCount(); ++i) shown.push_back(stars.GetChild(i)->ActiveSelf());
        return shown;
    }

    PetUpgradeData *fast = nullptr, *slowA = nullptr, *slowB = nullptr;
    PetDataStore petStore;
    PopupEvent popupEvent;
    Template rowTemplate;
    // Destroyed before the stores and the template above it, which the popups point at.
    HeadlessHost host;
    PopupPet* popup = nullptr;
    PopupSellPet* sell = nullptr;
};

TEST_F(PopupPetTest, KindsAreListedSlowestFirstKeepingStoreOrderForTiesAndTheFirstIsSelected) {
    popup->Open();
    // Speeds 0.2, 0.2 and 0.5: the tie keeps slowA before slowB as in the store, and fast moves
    // from first to last.
    EXPECT_EQ(ListedKinds(), (std::vector<IPetUpgradeData*>{slowA, slowB, fast}));
    EXPECT_EQ(popup->infoView->PetData(), slowA);
}

TEST_F(PopupPetTest, ALockedKindShowsBlackStarsNoOwnedAreaAndCannotBeSold) {
    popup->Open();
    popup->infoView->Setup(fast);
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, false, false})) << "Rare: two stars";
    Image* star = popup->infoView->petStarView->Owner().GetChild(0)->GetComponent<Image>();
    EXPECT_EQ(star->color, Color::Black());
    EXPECT_FALSE(popup->infoView->ownedArea->ActiveSelf());
    // 0.5 × 60 = 30.
    EXPECT_EQ(popup->infoView->heartView->textView->Text(), "30 per minute");
    EXPECT_EQ(popup->infoView->dropView->textView->Text(), "12 hearts per drop") << "halves go to even";
    // Returns before it looks for the sell popup, because no pet of this kind is owned.
    popup->infoView->PressSell();
    EXPECT_FALSE(sell->Showing());
}

TEST_F(PopupPetTest, AnOwnedLegendaryShowsFourWhiteStarsAndSellingItsLastPetRebuildsTheList) {
    slowB->BuyNewPet();
    // Below slowA's 0.2, so slowB now heads the list; the panel shows 0.1 × 60 = 6, with the
    // float's small error rounded away.
    slowB->petGoldGenerateSpeed = 0.1f;
    popup->Open();
    popup->infoView->Setup(slowB);
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(popup->infoView->petStarView->Owner().GetChild(0)->GetComponent<Image>()->color,
              Color::White());
    EXPECT_EQ(popup->infoView->heartView->textView->Text(), "6 per minute");
    EXPECT_EQ(popup->infoView->ownedValueView->Text(), "1");
    popup->infoView->PressSell();
    ASSERT_TRUE(sell->Showing());
    // Sells the only pet. The change rebuilds the list while the sell popup's callback fills the
    // panel for slowB, now locked, so its owned area goes.
    sell->ClickSell();
    EXPECT_FALSE(slowB->HaveOwned());
    EXPECT_EQ(popup->infoView->PetData(), slowB) << "the sold kind's panel is shown again";
    EXPECT_FALSE(popup->infoView->ownedArea->ActiveSelf());
    // The count is already zero here and has to stay there.
    sell->ClickSell();
    EXPECT_FALSE(slowB->HaveOwned()) << "a second tap sells nothing";
}

TEST(TextFormatViewTest, EveryNumberedTokenIsReplacedAsPlainText) {
    auto object = GameObject::Create("Text");
    auto* view = object->AddComponent<TextFormatView>();
    view->textView = object->AddComponent<Label>();
    view->format = "{0} of {1}, {0} again, {2} stays";
    // The pass for token 0 is over when the second input brings in a new {0}, so that text stays;
    // {2} has no input and stays too.
    view->SetString({"7", "{0}"});
    EXPECT_EQ(view->textView->Text(), "7 of {0}, 7 again, {2} stays");
}

}  // namespace
}  // namespace ly
