/*
 * Checks that food counts are kept per name, announced on change and capped at the top of their
 * range.
 */
#include "pets/food/food_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "pets/pets_model_fixture.h"

namespace ly {
namespace {

using FoodDataTest = PetsModelFixture;

TEST_F(FoodDataTest, CountsAreSavedPerFoodAndEveryChangeIsAnnounced) {
    FoodData& apple = MakeFood("Apple");
    FoodData& fish = MakeFood("Fish");
    int changes = 0;
    apple.OnChanged().Subscribe([&] { ++changes; });
    EXPECT_EQ(apple.Owned(), 0);
    apple.Buy();
    apple.Buy(5);
    apple.Use();
    EXPECT_EQ(apple.Owned(), 5);
    // Three calls give three events: Buy(5) announces once, not once per unit, and the count runs
    // 1, 6, 5.
    EXPECT_EQ(changes, 3);
    // The fallback of -1 tells a missing entry from a saved count.
    EXPECT_EQ(store.GetData<std::int32_t>("OwnedFoodApple", -1), 5);
    EXPECT_EQ(fish.Owned(), 0);
}

TEST_F(FoodDataTest, AHugeCountSaturatesInsteadOfWrapping) {
    FoodData& apple = MakeFood("Apple");
    // One below the limit, so adding 10 would pass it by 9.
    apple.SetOwned(std::numeric_limits<std::int32_t>::max() - 1);
    apple.Buy(10);
    EXPECT_EQ(apple.Owned(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace ly
