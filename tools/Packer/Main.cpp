// quintrel_pack: packs art and sounds. It links nothing of the engine or the game, so that an edit to
// those repacks nothing.
#include "Packer/ArtCommands.h"
#include "Packer/SoundCommand.h"

int main(int argc, char** argv) {
    using namespace quintrel;
    return RunCommand(argc, argv,
                      {
                          {"atlas", "Packs SVG sprites into an atlas", PackAtlas},
                          {"picture", "Packs one SVG as a picture of its own", PackPicture},
                          {"sound", "Synthesises a WAV file from a recipe", PackSound},
                      });
}
