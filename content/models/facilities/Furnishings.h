#pragma once

#include "content/models/facilities/Facilities.h"

// What several facilities are made of. Like the kit's solids, these stand on the origin and face +z.
namespace Content {

/// Cheerful colours for goods, never the same twice in a row.
Paint Assorted(int index);

void Posts(Sketch s, float x, float height, float thickness, Paint paint);
void Legs(Sketch s, Vector2 spread, float height, float thickness, Paint paint);
/// A body on a dark plinth under a worktop that juts out a little.
void Counter(Sketch s, Vector3 size, Paint body, Paint top);
void Table(Sketch s, Vector3 size, Paint top, Paint legs);
void Chair(Sketch s, Paint seat, Paint frame);
/// Upholstered, with arms and a cushion for each sitter.
void Sofa(Sketch s, float width, int sitters, Paint cloth, Paint frame, float backHeight = 0.95f);
/// Striped cloth that slopes from the origin down toward the front.
void Awning(Sketch s, float width, float depth, Paint stripe);

/// A lit panel with lines of text. It is flat, and centred on the origin.
void Screen(Sketch s, Vector2 size, int lines, Paint light = Palette::kScreen);
/// Rows of times, places and states. It is flat, and centred on the origin.
void Timetable(Sketch s, Vector2 size, int rows, Paint text);
void Monitor(Sketch s, float width, Paint casing = Palette::kCoal);
void CashRegister(Sketch s, Look look);
/// A board with lit letters, which fade to one bar in a coarse model.
void Sign(Sketch s, Vector2 size, Paint board, std::string_view text, Paint letters = Palette::kSnow);
/// A round sign with a lit emblem, centred on the origin.
void Roundel(Sketch s, float radius, Paint board, const Outline& emblem, Paint light = Palette::kSnow);
void Clock(Sketch s, float radius, Paint rim);
void TableLamp(Sketch s, Paint shade);
void Plant(Sketch s, Paint pot);
void Flowers(Sketch s, Paint blossom);
void Suitcase(Sketch s, Paint paint);
void Cup(Sketch s, Paint paint);
void Dish(Sketch s, Paint food);

enum class Goods { Packets, Bags, Bottles, Books, Loaves };
/// A row of wares along x. Rows with different seeds differ in their colours.
void Stock(Sketch s, Goods goods, float width, int count, int seed);

}  // namespace Content
