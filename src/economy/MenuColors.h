#pragma once

#include "game.h"

// The colours that code gives to entries of the inventory and the shops.
namespace MenuColors {

inline constexpr Color selected{0, 0.5f, 1, 1};
inline constexpr Color rare = selected;
inline constexpr Color lacking{1, 0, 1, 1};
inline constexpr Color notBought{1, 1, 1, 0.25f};

constexpr Color bySelection(bool isSelected)
{
    return isSelected ? selected : Color::white;
}

constexpr Color byMeans(bool canPay)
{
    return canPay ? Color::white : lacking;
}

constexpr Color byRarity(bool isRare)
{
    return isRare ? rare : Color::white;
}

} // namespace MenuColors
