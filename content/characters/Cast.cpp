/*
 * Holds the look of every passenger kind in one constant table and hands out a row by the kind's
 * number. Each row fills the fields of Person by position, and one that stops early leaves the
 * rest, such as luggage and hat, at the defaults given there. The paints and girths named above
 * the table are shared, so changing one alters everybody who uses it.
 */
#include "content/characters/Cast.h"

#include "content/tables/Fleet.h"

namespace Content::Characters {
namespace {

using namespace Palette;
using enum Clothes;

// Skins. The rows with a dress repeat the skin as the paint of the legs, which leaves them bare,
// so both entries have to change together.
constexpr Paint kFair = Paint::Hex(0xFFDDC2), kPeach = Paint::Hex(0xF7C59F), kTan = Paint::Hex(0xE0A676),
                kBronze = Paint::Hex(0xB97C52), kUmber = Paint::Hex(0x8F5C3E);
// Hair. Two rows take theirs from the general palette instead, kWine and kPink. The bald ones
// still name a paint, since a field in the middle of a row cannot be left out.
constexpr Paint kRaven = Paint::Hex(0x4A4458), kChestnut = Paint::Hex(0x855234), kBlond = Paint::Hex(0xF2C661),
                kGinger = Paint::Hex(0xE0702F), kGrey = Paint::Hex(0xDDDFE8);
constexpr Paint kDenim = kBlue.Mixed(kSlate, 0.45f);

// Girths. Person::Depth squares them, so the differences grow from front to back: kRound gives
// 0.19 * 1.18 * 1.18, about 0.265, against 0.19 for kAverage and 0.161 for kSlim.
constexpr float kSlim = 0.92f, kAverage = 1, kSturdy = 1.08f, kRound = 1.18f;

// clang-format off
constexpr Person kCast[kPassengerKinds] = {
    // Commuters.
    {kAverage, kPeach, Face::Plain, Hair::Quiff, kChestnut, Suit, kNavy, kRed, kNavy, Luggage::Briefcase, kWood},
    {kSlim, kBronze, Face::Plain, Hair::Bun, kRaven, Jacket, kRed, kSnow, kCoal, Luggage::Trolley, kSilver},
    {kRound, kFair, Face::Moustache, Hair::Bald, kGrey, Suit, kSlate, kYellow, kSlate, Luggage::Briefcase, kWine},
    {kSlim, kFair, Face::Glasses, Hair::Bob, kGinger, Coat, kTeal, kSnow, kCoal, Luggage::Handbag, kYellow},
    {kSturdy, kUmber, Face::Plain, Hair::Short, kRaven, Coat, kWood, kWine, kCoal, Luggage::Briefcase, kCoal,
     Hat::Trilby, kDarkWood},
    {kAverage, kTan, Face::Glasses, Hair::Short, kRaven, Suit, kSky, kNavy, kSlate, Luggage::Trolley, kNavy},
    // Holidaymakers.
    {kSlim, kPeach, Face::Plain, Hair::Long, kBlond, Dress, kPink, kSnow, kPeach, Luggage::Trolley, kTeal,
     Hat::Sunhat, kPaleWood},
    {kRound, kPeach, Face::Sunglasses, Hair::Short, kChestnut, Shorts, kOrange, kSnow, kPaleWood, Luggage::Trolley,
     kBlue, Hat::Trilby, kWall},
    {kAverage, kUmber, Face::Plain, Hair::Afro, kRaven, Dress, kYellow, kRed, kUmber, Luggage::Handbag, kTeal},
    {kSlim, kTan, Face::Sunglasses, Hair::Long, kChestnut, Shorts, kSnow, kRed, kDenim, Luggage::Trolley, kRed},
    {kSturdy, kFair, Face::Beard, Hair::Short, kGinger, Jacket, kPine, kWall, kDarkWood, Luggage::Rucksack, kOrange,
     Hat::Beanie, kTeal},
    {kSlim, kPeach, Face::Plain, Hair::Ponytail, kGinger, Shorts, kGreen, kSnow, kSlate, Luggage::Rucksack, kPurple},
    // Students.
    {kSlim, kFair, Face::Plain, Hair::Short, kBlond, Striped, kRed, kSnow, kDenim, Luggage::Backpack, kYellow,
     Hat::Cap, kBlue},
    {kAverage, kTan, Face::Plain, Hair::Ponytail, kRaven, Jacket, kPurple, kYellow, kCoal, Luggage::Backpack, kPink},
    {kAverage, kUmber, Face::Plain, Hair::Short, kRaven, Shorts, kYellow, kGreen, kNavy, Luggage::None, {},
     Hat::Cap, kGreen},
    {kSlim, kPeach, Face::Plain, Hair::Bob, kRaven, Striped, kNavy, kSnow, kCoal, Luggage::Shopping, kPaleWood,
     Hat::Beret, kRed},
    {kSturdy, kBronze, Face::Glasses, Hair::Afro, kWine, Shirt, kTeal, kYellow, kDenim, Luggage::Backpack, kRed},
    {kSlim, kFair, Face::Plain, Hair::Long, kPink, Dungarees, kSnow, kYellow, kBlue},
    // Townsfolk.
    {kRound, kFair, Face::Glasses, Hair::Bun, kGrey, Dress, kPurple, kWall, kFair, Luggage::Handbag, kWine},
    {kAverage, kBronze, Face::Beard, Hair::Bald, kGrey, Jacket, kBrick, kWall, kSlate, Luggage::Shopping, kGreen},
    {kSturdy, kTan, Face::Moustache, Hair::Short, kRaven, Dungarees, kOrange, kSnow, kNavy, Luggage::Briefcase, kRed,
     Hat::HardHat, kYellow},
    {kSturdy, kPeach, Face::Plain, Hair::Bob, kBlond, Coat, kWine, kGold, kCoal, Luggage::Shopping, kSky},
    {kAverage, kFair, Face::Plain, Hair::Long, kChestnut, Coat, kBlue, kSnow, kSlate, Luggage::Trolley, kOrange,
     Hat::Beanie, kYellow},
    {kRound, kUmber, Face::Beard, Hair::Quiff, kRaven, Shirt, kGreen, kSnow, kDenim},
};
// clang-format on

}  // namespace

// Ids start at 1, so id 1 is the first commuter, in row 0. The caller must stay within 1 to
// kPassengerKinds, as nothing is checked here. A row put in the middle shifts the ids of all rows
// after it. The table lasts as long as the program, so the reference may be kept.
const Person& PersonOf(int id) {
    return kCast[id - 1];
}

}  // namespace Content::Characters
