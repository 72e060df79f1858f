#pragma once
// The cleaning tools, each with a soft drop shadow; `size` is the picture's height in pixels
// (about 100 pixels per world unit). `working` gives the look while the tool is in use.
#include "art/image.h"

namespace art {

Image vacuumBody(bool working = false, int size = 260);    // canister with wheels and handle
Image vacuumHead(bool working = false, int size = 300);    // floor nozzle on its wand
Image brush(bool working = false, int size = 220);         // wooden back over bristles
Image soapBottle(bool working = false, int size = 260);    // pump bottle with label
Image soapMachine(bool working = false, int size = 340);   // upright shampoo machine with tank
Image sprayGun(bool spraying = false, int size = 240);     // pistol nozzle; spraying adds the jet
Image wiper(bool working = false, int size = 300);         // squeegee with rubber blade
Image airBlower(bool working = false, int size = 240);     // hand blower
Image airflow(int w = 320, int h = 180);                   // streaks of blown air, leftwards
Image scrapPicker(bool gripping = false, int size = 340);  // grabber: handle, pole and jaws
Image dustbin(bool open = false, int size = 260);          // pedal bin with lid
Image cordSocket(int size = 64);                           // floor outlet the cords and hoses plug into

// Where a cord or hose meets a corded tool: picture pixels from the picture's centre (y up)
// for a picture `size` pixels high.
struct PixelOffset {
  float x, y;
};
PixelOffset vacuumBodySocket(int size = 260);
PixelOffset vacuumHeadSocket(int size = 300);
PixelOffset sprayGunSocket(int size = 240);
PixelOffset airBlowerSocket(int size = 240);
// Where the scrap picker's jaws close on a piece.
PixelOffset scrapPickerJaws(int size = 340);
// The horizontal pivot (0 left .. 1 right) that puts the spray gun's body at the same place in
// its resting and its spraying look, whose picture is wider by the jet on the left.
float sprayGunPivotX(bool spraying);

}  // namespace art
