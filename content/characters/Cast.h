#pragma once

#include "content/kit/Palette.h"

namespace Content::Characters {

enum class Hair { Short, Quiff, Bob, Long, Bun, Ponytail, Afro, Bald };
enum class Hat { None, Cap, Beanie, Trilby, Sunhat, Beret, HardHat };
enum class Face { Plain, Glasses, Sunglasses, Beard, Moustache };
enum class Clothes { Shirt, Shorts, Striped, Jacket, Suit, Coat, Dress, Dungarees };
enum class Luggage { None, Briefcase, Handbag, Shopping, Trolley, Backpack, Rucksack };

/// What sets one kind of passenger apart.
struct Person {
    float girth;  ///< Of the body; 1 is the average.
    Paint skin;
    Face face;
    Hair hair;
    Paint hairPaint;
    Clothes clothes;
    Paint top, trim, legs;
    Luggage luggage = Luggage::None;
    Paint luggagePaint{};
    Hat hat = Hat::None;
    Paint hatPaint{};

    bool CarriesOnBack() const { return luggage == Luggage::Backpack || luggage == Luggage::Rucksack; }
    /// From the spine to the chest, and to the back.
    float Depth() const { return 0.19f * girth * girth; }
};

/// The person of a passenger kind.
const Person& PersonOf(int id);

}  // namespace Content::Characters
