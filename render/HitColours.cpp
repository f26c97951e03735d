/*
 * Gathers the colours of the bar, the knob and both slots of each hit column, the last included.
 */
#include "HitColours.h"

std::vector<Colour> HitColours::All() {
    std::vector<Colour> colours = {ResetBarColour, FlipKnobColour};
    for (int c = FirstHitColumn; c <= LastHitColumn; ++c) {
        colours.push_back(MainSlotColour(c));
        colours.push_back(CarrySlotColour(c));
    }
    return colours;
}
