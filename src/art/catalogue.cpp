/*
 * Draws pictures through the art functions and gathers them as pairs of name and image in a
 * vector. The entries keep the order of the calls, and finding one by name takes a search.
 * Numbered, listed and suffixed names are built in loops, the rest are written out. Nothing is
 * kept here between calls, so a caller that needs the set repeatedly should hold on to the result.
 */
#include "art/catalogue.h"

#include "art/carpet.h"
#include "art/dirt.h"
#include "art/particles.h"
#include "art/room.h"
#include "art/tools.h"
#include "art/ui.h"

namespace art {

Catalogue catalogue() {
  Catalogue c;
  // Designs count from 1, so the first entry is "carpet1".
  for (int design = 1; design <= carpetDesigns(); ++design) c.emplace_back("carpet" + std::to_string(design), carpet(design));
  c.emplace_back("floor", floor());
  c.emplace_back("carpetShadow", carpetShadow());
  c.emplace_back("dustLayer", dustLayer());
  // The size is that of the dust and water layers at their defaults, so the looks line up with
  // them.
  c.emplace_back("wetLook", wetLook(carpet(1), 860, 1160));
  c.emplace_back("waterFilm", waterFilm());
  c.emplace_back("cleanLook", cleanLook(carpet(1), 860, 1160));
  c.emplace_back("ketchupStain", ketchupStain());
  c.emplace_back("mudStain", mudStain());
  c.emplace_back("feetMarks", feetMarks());
  c.emplace_back("smallPapers", smallPapers());
  c.emplace_back("soapFoam", soapFoam());
  const char* wasteNames[] = {"wastePaperBall", "wasteCrumbs", "wasteLeaf", "wasteShard", "wasteWrapper"};
  // The names must follow the order of WasteKind: index 3 is both "wasteShard" and
  // WasteKind::Shard.
  for (int k = 0; k < 5; ++k) c.emplace_back(wasteNames[k], waste(static_cast<WasteKind>(k)));
  // The idle tools come first under their plain names, then the working ones, as in "brush" and
  // "brushWorking".
  for (bool working : {false, true}) {
    const std::string suffix = working ? "Working" : "";
    c.emplace_back("vacuumBody" + suffix, vacuumBody(working));
    c.emplace_back("vacuumHead" + suffix, vacuumHead(working));
    c.emplace_back("brush" + suffix, brush(working));
    c.emplace_back("soapBottle" + suffix, soapBottle(working));
    c.emplace_back("soapMachine" + suffix, soapMachine(working));
    c.emplace_back("sprayGun" + suffix, sprayGun(working));
    c.emplace_back("wiper" + suffix, wiper(working));
    c.emplace_back("airBlower" + suffix, airBlower(working));
    c.emplace_back("scrapPicker" + suffix, scrapPicker(working));
    c.emplace_back("dustbin" + suffix, dustbin(working));
  }
  c.emplace_back("airflow", airflow());
  c.emplace_back("button", button());
  // Arguments cannot be skipped in C++, so colour and size are spelt out to reach the look.
  c.emplace_back("buttonPressed", button(0x3CB371, 360, 130, ButtonLook::Pressed));
  c.emplace_back("buttonGreyed", button(0x3CB371, 360, 130, ButtonLook::Greyed));
  const char* iconNames[] = {"iconGear", "iconSkip", "iconNext", "iconHome", "iconSound",
                             "iconMusic", "iconVibration", "iconPadlock", "iconPlay"};
  // The cast ties these names to the order of Icon, and the count must match the list.
  for (int k = 0; k < 9; ++k) c.emplace_back(iconNames[k], icon(static_cast<Icon>(k)));
  c.emplace_back("starFilled", star(true));
  c.emplace_back("starEmpty", star(false));
  c.emplace_back("progressFrame", progressFrame());
  c.emplace_back("progressFill", progressFill());
  c.emplace_back("panel", panel());
  c.emplace_back("dimPixel", dimPixel());
  c.emplace_back("loadingFrame", loadingFrame());
  c.emplace_back("loadingFill", loadingFill());
  c.emplace_back("softDot", softDot());
  c.emplace_back("starParticle", starParticle());
  c.emplace_back("confetti", confetti());
  c.emplace_back("droplet", droplet());
  c.emplace_back("bubble", bubble());
  c.emplace_back("dustPuff", dustPuff());
  return c;
}

}  // namespace art
