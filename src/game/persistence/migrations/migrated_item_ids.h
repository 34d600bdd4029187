/*
 * Pairs currency numbers and hero numbers with item ids, as two constant tables that can be used
 * at compile time. Neither number can serve as an index into its table: the currencies have gaps,
 * and the heroes are not in order. A lookup has to compare the first field of the rows.
 */
#pragma once

#include <array>

// The item ids that migrations write into savegames. They are frozen, so the catalogue has to keep their meaning.
// Currencies and heroes are given by their numbers, for the same reason.
namespace brackwold::MigratedItemIds {

struct CurrencyItem {
    int Currency;
    int Item;
};

struct HeroShardItem {
    int Hero;
    int Item;
};

// The item id does not follow from the currency by an offset: 5 to 10 lead to 31 to 36, but 11
// leads to 127 and 13 to 2. The rows are sorted by currency, and each currency appears once.
inline constexpr auto Currencies = std::to_array<CurrencyItem>(
    {{0, 0},      {1, 29},     {2, 30},     {3, 273},    {5, 31},    {6, 32},     {7, 33},     {8, 34},
     {9, 35},     {10, 36},    {11, 127},   {12, 128},   {13, 2},    {20, 191},   {21, 192},   {30, 206},
     {40, 276},   {41, 277},   {42, 281},   {43, 318},   {44, 319},  {45, 320},   {46, 457},   {49, 343},
     {50, 391},   {51, 458},   {60, 408},   {70, 449},   {71, 450},  {1000, 345}, {1001, 346}, {1002, 347},
     {1003, 349}, {1004, 350}, {1005, 351}, {2000, 459}, {2001, 460}});

// Sorted by item id, not by hero. Heroes 1 to 16 have one row each; item 444 is skipped.
inline constexpr auto HeroShards = std::to_array<HeroShardItem>({{16, 432},
                                                                 {1, 433},
                                                                 {10, 434},
                                                                 {9, 435},
                                                                 {12, 436},
                                                                 {13, 437},
                                                                 {2, 438},
                                                                 {4, 439},
                                                                 {8, 440},
                                                                 {5, 441},
                                                                 {6, 442},
                                                                 {7, 443},
                                                                 {3, 445},
                                                                 {15, 446},
                                                                 {14, 447},
                                                                 {11, 448}});

} // namespace brackwold::MigratedItemIds
