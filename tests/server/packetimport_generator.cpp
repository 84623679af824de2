// The packet generator of tools/datagen, built into this test program (which
// links the server layer, not the generator library).
#include "../../tools/datagen/lib/league_model.cpp"
#include "../../tools/datagen/lib/packet.cpp"
