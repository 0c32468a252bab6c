#pragma once

namespace kalvora {

class Block;

// Bars in the colour of a solid black fill, outline off until the user switches it on: the
// blocks that draw through the program's own encoders.
void useEncoderStyles(Block& block);

// No fill and no outline, black lines: the blocks that draw through the component pack.
// `hideStroke` also makes the outline colour's opacity 0.
void usePackStyles(Block& block, bool hideStroke);

} // namespace kalvora
