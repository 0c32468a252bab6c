#pragma once

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::app {

// The caption of the insert tool that adds a counter.
inline constexpr char16_t CounterToolCaption[] = u"Sayaç Ekle";

// Adds a counter to the label: a text box at (1, 1) mm, 30 x 5 mm, without a visible outline,
// whose Arial 10 text counts the labels of a run with SAYAC(1,1). Returns the new top-level
// block so that the editor can announce and select it.
Block& AddCounterBlock(BlockDocument& document);

} // namespace kalvora::app
