// How a thing dies and how its slot is freed: killThing with the type's death rules, and removeThing.
#pragma once

namespace things {

constexpr int kSplinterReduction = 4;  // splinters start 4 pixels up and left of the centre
constexpr int kAbsorbBonusFrame = 913;
constexpr int kAbsorbGuardSize = 64;  // box around the ship's centre that keeps bonuses back
constexpr int kQuieterDeathSound = 12;
constexpr int kDirections = 8;

// Destroys a live, not dying thing through its type's death rules.
void killThing(int slot);

// Frees the slot at once, after its removal explosion and its linked children.
void removeThing(int slot);

// The pan of a sound made at the thing: 128 at the ship, 0..255 across the field.
int panAt(int slot);

}  // namespace things
