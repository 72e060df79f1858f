#pragma once
// The game's sounds, synthesized at start. Loops wrap seamlessly; every peak stays well below
// full scale.
#include "art/sound.h"

namespace art {

// Tool loops.
Pcm vacuumLoop();       // 2 s: motor hum with air noise
Pcm brushLoop();        // 1.2 s: four bristle strokes
Pcm sprayLoop();        // 1.5 s: water hiss
Pcm wiperLoop();        // 1.6 s: two soft rubber squeaks over a swish
Pcm blowerLoop();       // 2 s: whoosh over a fan hum
Pcm soapMachineLoop();  // 2 s: motor and bubbling

// One-shots.
Pcm buttonClick();    // wooden click
Pcm playClick();      // click with a rising pop
Pcm levelComplete();  // short bright jingle
Pcm cheer(int i);     // i = 0..2 (wrapped): short chimes
Pcm stageDone();      // soft hit with a shimmer
Pcm pickup();         // 0.2 s: a rising plip over a soft snap, as the scrap picker lifts a piece
Pcm locked();         // 0.3 s: a padlock's shackle rattling twice against its body, low and dull

Pcm menuMusic();  // 24 s light tune over soft chords, loops seamlessly

}  // namespace art
